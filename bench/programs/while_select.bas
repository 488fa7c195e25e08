DIM I%, A%, B%, C%
WHILE I% < 1000000
  I% = I% + 1
  IF BIN_AND(I%, 1) = 0
    A% = A% + 1
  ELSE
    B% = B% + 1
  END_IF
  SELECT BIN_AND(I%, 3)
  CASE 0
    C% = C% + 1
  CASE 1
    C% = C% + 2
  CASE 2
    C% = C% - 1
  END_SELECT
END_WHILE
PRINT A%; " "; B%; " "; C%
