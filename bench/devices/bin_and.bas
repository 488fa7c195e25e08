DIM I%, X
DLL_ON "libzx_testlib.so"
FOR I% = 1 TO 10000000
  X = BIN_AND(I%, 3)
NEXT I%
PRINT X
