REM Number functions inside loop expressions give what they give anywhere.
DIM I%, X, S, T%
FOR I% = 1 TO 4
S = S + BIN_AND(I%, 3) + BIN_XOR(I%, 1) * 2 - ABS(-I%)
T% = T% + SGN(I% - 2) + INT(I% / 3)
NEXT I%
PRINT S; " "; T%
REM expect: 16 3
REM Rounding of the bit functions' arguments, fractions and signs.
X = 2.5
PRINT BIN_AND(X, 7); " "; BIN_OR(-1.5, 0); " "; FRAC(-2.25); " "; INT(-2.25)
REM expect: 2 -2 -0.25 -3
REM Whole numbers print as their digits, negative ones too.
PRINT 100000 * 3; " "; -123456789012345; " "; 0 - 0; " "; 500000000000000 * 2 - 1
REM expect: 300000 -123456789012345 0 999999999999999
REM Lengths and codes of text variables, empty ones too.
DIM A$
A$ = "abc"
FOR I% = 1 TO 2
PRINT LEN(A$) + ASC(A$) + LEN(UPPER$(A$)); " "; ASC("")
A$ = ""
NEXT I%
REM expect: 103 0
REM expect: 0 0
REM An overflow inside a loop expression is reported as it is elsewhere.
FOR I% = 1 TO 2
X = EXP(I% * 1000) + 1
NEXT I%
REM error: (29) Not Correct Arithmetic Expression : Error in Function. Line : 27
