DIM FLAGS%(1000000), I%, J%, COUNT%
FOR I% = 2 TO 1000000
  IF FLAGS%(I%) = 0
    COUNT% = COUNT% + 1
    J% = I% + I%
    WHILE J% <= 1000000
      FLAGS%(J%) = 1
      J% = J% + I%
    END_WHILE
  END_IF
NEXT I%
PRINT COUNT%
