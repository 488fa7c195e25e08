REM READ takes numbers and texts from the DATA lines in order; RESTORE starts again.
DIM A, B$, C%
READ A
READ B$
READ C%
PRINT A; B$; C%
REM expect: 1.5x, y7
RESTORE
READ A
PRINT A
REM expect: 1.5
DATA 1.5, "x, y"
DATA 7
