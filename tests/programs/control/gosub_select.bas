REM Subroutines and SELECT: a value without its CASE runs no case.
LABEL SHOW
DIM N%
FOR N% = 1 TO 3
  GOSUB SHOW
NEXT N%
PRINT "done"
END
SHOW:
SELECT N%
  CASE 1
    PRINT "one"
  CASE 2
    PRINT "two"
END_SELECT
RETURN
REM expect: one
REM expect: two
REM expect: done
