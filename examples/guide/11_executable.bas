REM A small quiz to give away as a program of its own.
DIM ANSWER%, SCORE%, I%, A%, B%
DATA 3, 4, 6, 7, 8, 9
FOR I% = 1 TO 3
  READ A%
  READ B%
  PRINT "How much is "; A%; " x "; B%; "? ";
  INPUT ANSWER%
  IF ANSWER% = A% * B% THEN SCORE% = SCORE% + 1
NEXT I%
PRINT "You scored "; SCORE%; " out of 3."
END
REM input: 12
REM input: 42
REM input: 70
REM expect: How much is 3 x 4? 12
REM expect: How much is 6 x 7? 42
REM expect: How much is 8 x 9? 70
REM expect: You scored 2 out of 3.
