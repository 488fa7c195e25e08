DIM I%, X
FOR I% = 1 TO 3000000
  X = I% * 2 + I% / 3 - 1
NEXT I%
PRINT X
