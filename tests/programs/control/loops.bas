REM Counting loops, nested loops and early exits.
DIM I%, J%, S%
FOR I% = 1 TO 3
  FOR J% = I% TO 3
    S% = S% + J%
  NEXT J%
NEXT I%
PRINT S%
I% = 0
WHILE I% < 5
  I% = I% + 2
END_WHILE
PRINT I%
REPEAT
  I% = I% - 3
UNTIL I% < 0
PRINT I%
FOR I% = 10 TO 1 STEP -4
  PRINT I%
NEXT I%
REM expect: 14
REM expect: 6
REM expect: -3
REM expect: 10
REM expect: 6
REM expect: 2
