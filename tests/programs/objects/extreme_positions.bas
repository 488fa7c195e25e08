REM Positions beyond what the window system holds are taken as the farthest
REM it does, for controls, pictures and windows alike.
PICTURE 1
BUTTON 2
FORM 3
TOP 1, -2147483648
LEFT 1, 2147483648
LEFT 2, 2147483647
TOP 2, -99999999999
LEFT 3, -2147483648
TOP 3, 12
DISPLAY
PRINT LEFT(1); " "; TOP(1); " "; LEFT(2); " "; TOP(2); " "; LEFT(3); " "; TOP(3)
REM expect: -30000 -30000 30000 -30000 -30000 12
