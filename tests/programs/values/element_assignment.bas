REM Integer array elements take whole values straight, and everything else as before.
DIM A%(4), B%(2, 3), I%, K%, X
FOR I% = 0 TO 4
A%(I%) = I% * 3 - 5
B%(I% / 2, I% - 2 * INT(I% / 2)) = A%(I%) + 100
NEXT I%
PRINT A%(0); " "; A%(4); " "; B%(0, 1); " "; B%(2, 0)
X = 2.5
A%(X) = 7.5
A%(X - 1) = 0 - X
PRINT A%(2); " "; A%(1)
K% = 2147483647
A%(3) = K% + 1
PRINT A%(3)
A%(3) = 0 - K% - 1
PRINT A%(3)
FOR I% = 3 TO 6
A%(I%) = I%
NEXT I%
REM expect: -5 7 98 107
REM expect: -2 -2
REM expect: -2147483648
REM expect: -2147483648
REM error: (30) Array Index OverFlow Or UnderFlow. Line : 18
