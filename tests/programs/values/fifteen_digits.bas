REM Numbers as a calculator counts them: every result keeps 15 significant digits.
DIM I, N%, X, K%, A, J%
REM A FOR loop in tenths reaches its end.
FOR I = 0 TO 0.3 STEP 0.1
N% = N% + 1
NEXT I
PRINT N%; " "; I
REM expect: 4 0.4
REM A sum of tenths equals its literal.
IF 0.1 + 0.2 = 0.3 THEN PRINT "equal"
REM expect: equal
REM Ten additions of a tenth make one.
FOR K% = 1 TO 10
X = X + 0.1
NEXT K%
IF X = 1 THEN PRINT "one"
PRINT X
REM expect: one
REM expect: 1
REM A product of a decimal is whole.
PRINT INT(4.35*100); " "; 4.35*100 - 435
REM expect: 435 0
REM A third times three.
A = 1/3
PRINT A*3
REM expect: 0.999999999999999
REM Negatives.
PRINT -0.1 - 0.2; " "; 0.1 - 0.3; " "; INT(-4.35*100)
REM expect: -0.3 -0.2 -435
REM Whole numbers beyond fifteen digits.
PRINT 999999999999999 + 1; " "; 1000000000000000 + 1; " "; 123456789 * 1000000000
REM expect: 1E15 1E15 1.23456789E17
REM Large and tiny magnitudes.
PRINT POWER(10,300)*3/7; " "; POWER(10,-300)/3; " "; 1/3/1000000000000
REM expect: 4.28571428571429E299 3.33333333333333E-301 3.33333333333333E-13
REM Function results.
PRINT SQR(2)*SQR(2); " "; SIN(0.5)
REM expect: 2.00000000000001 0.479425538604203
REM Integer variables stay exact.
J% = 123456789
PRINT J% * 3 + 1
REM expect: 370370368
