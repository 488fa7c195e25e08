REM A trapped error goes on after the handler's label with its number and line.
LABEL TRAP
DIM A
ON_ERROR_GOTO TRAP
A = 1/0
PRINT "never"
TRAP:
PRINT "trapped "; ERROR_NUMBER; " at "; ERROR_LINE
REM expect: trapped 29 at 5
