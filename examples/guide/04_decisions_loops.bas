REM A times table, with a remark on each line.
DIM I%, RESULT%
FOR I% = 1 TO 5
  RESULT% = I% * 7
  IF RESULT% > 20
    PRINT I%; " x 7 = "; RESULT%; " (big)"
  ELSE
    PRINT I%; " x 7 = "; RESULT%
  END_IF
NEXT I%
WHILE RESULT% < 100
  RESULT% = RESULT% * 2
END_WHILE
PRINT "Doubling 35 until it passes 100 gives "; RESULT%
END
REM expect: 1 x 7 = 7
REM expect: 2 x 7 = 14
REM expect: 3 x 7 = 21 (big)
REM expect: 4 x 7 = 28 (big)
REM expect: 5 x 7 = 35 (big)
REM expect: Doubling 35 until it passes 100 gives 140
