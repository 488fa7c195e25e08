REM Whole-number arithmetic in loops gives what the arithmetic on doubles gives.
DIM I%, J%, K%, R, A%(3), B%(2, 2)
FOR I% = 0 TO 1
R = -I%
PRINT R; " "; I% * -3; " "; 0 * -I%; " "; -(I% - I%)
NEXT I%
REM Products and sums past fifteen digits are rounded as before.
J% = 2000000000
K% = 1999999999
FOR I% = 1 TO 2
R = J% * K% * 3
PRINT R; " "; J% * J% * J%; " "; J% * 500000 - 1
NEXT I%
REM Comparisons, logical operators, elements and bit functions.
A%(2) = 7
B%(1, 2) = -4
FOR I% = 1 TO 3
PRINT B%(1, I% - 1) + A%(I%) * 2; " "; BIN_AND(I%, 2) - BIN_OR(I%, 4)
IF I% > 1 AND A%(2) = 7 AND NOT I% = 3 THEN PRINT "both"
NEXT I%
REM An index out of range is still reported with its line.
FOR I% = 2 TO 4
K% = A%(I%) + 1
NEXT I%
REM expect: 0 0 0 0
REM expect: -1 -3 0 0
REM expect: 1.1999999994E19 8E27 999999999999999
REM expect: 1.1999999994E19 8E27 999999999999999
REM expect: 0 -5
REM expect: 14 -4
REM expect: both
REM expect: -4 -5
REM error: (29) Not Correct Arithmetic Expression : Index Overflow. Line : 23
