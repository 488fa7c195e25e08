REM Hello: a first ZOLTRAVEX program.
DIM I%, TOTAL, NAME$
LABEL SHOW_TOTAL
NAME$ = "world"
PRINT "Hello, "; NAME$; "!"
TOTAL = 0
FOR I% = 1 TO 10
  TOTAL = TOTAL + I% * I%
NEXT I%
GOSUB SHOW_TOTAL
END

SHOW_TOTAL:
PRINT "The squares from 1 to 10 add up to "; TOTAL
RETURN
