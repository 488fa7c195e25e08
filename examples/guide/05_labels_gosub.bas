REM A subroutine draws a line of stars of any length.
LABEL STARS
DIM LENGTH%, I%
LENGTH% = 3
GOSUB STARS
LENGTH% = 6
GOSUB STARS
END

STARS:
PRINT STRING$(LENGTH%, "*")
RETURN
REM expect: ***
REM expect: ******
