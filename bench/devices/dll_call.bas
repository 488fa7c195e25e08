DIM I%, X
DLL_ON "libzx_testlib.so"
FOR I% = 1 TO 10000000
  X = DLL_CALL2("d2", I%, 3)
NEXT I%
PRINT X
