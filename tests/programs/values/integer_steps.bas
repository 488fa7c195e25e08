REM "N% = N% + c" moves an integer in place; at the ends of its range it
REM does what the general path does.
DIM N%, M%, I%, X
N% = 2147483646
N% = N% + 1
PRINT N%
N% = N% + 1
PRINT N%
M% = -2147483647
M% = M% - 1
PRINT M%
M% = M% - 1
PRINT M%
N% = 5
N% = N% - -3
PRINT N%
N% = N% + 2147483647
PRINT N%
N% = 0
FOR I% = 1 TO 10
N% = N% + 7
NEXT I%
PRINT N%
REM Another variable, a real variable, and a fraction take the general path.
M% = 1
N% = M% + 1
X = 2
X = X + 1
M% = M% + 0.6
PRINT N%; " "; X; " "; M%
REM expect: 2147483647
REM expect: -2147483648
REM expect: -2147483648
REM expect: 2147483647
REM expect: 8
REM expect: -2147483641
REM expect: 70
REM expect: 2 3 2
