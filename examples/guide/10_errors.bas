REM Dividing safely: an error is caught and explained instead of stopping.
LABEL DIVIDE, PROBLEM
DIM A, B, I%
DATA 10, 4, 3, 0, 9, 3
FOR I% = 1 TO 3
  READ A
  READ B
  GOSUB DIVIDE
NEXT I%
END

DIVIDE:
ON_ERROR_GOTO PROBLEM
PRINT A; " / "; B; " = "; A / B
OFF_ERROR_GOTO
RETURN

PROBLEM:
PRINT A; " / "; B; ": impossible (error "; ERROR_NUMBER; ")"
OFF_ERROR_GOTO
RETURN
REM expect: 10 / 4 = 2.5
REM expect: 3 / 0: impossible (error 29)
REM expect: 9 / 3 = 3
