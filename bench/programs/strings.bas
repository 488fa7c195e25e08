DIM I%, P%, N%, S$, T$
S$ = "abcdefghijklmnopqrstuvwxyz"
FOR I% = 1 TO 300000
  P% = P% + 1
  IF P% > 24 THEN P% = 1
  T$ = T$ + MID$(S$, P%, 3)
  IF LEN(T$) > 200 THEN T$ = LEFT$(T$, 20)
  N% = N% + LEN(T$)
NEXT I%
PRINT N%
