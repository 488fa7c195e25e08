DIM I%, J%, K%, R
FOR I% = 1 TO 1000
  FOR J% = 1 TO 1000
    K% = K% + I% - J%
    R = R + I% * 0.5
  NEXT J%
NEXT I%
PRINT K%; " "; R
