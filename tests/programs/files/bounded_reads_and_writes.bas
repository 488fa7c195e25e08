REM A count beyond what a file holds reads what is there; a text longer than
REM a program may hold is refused with a numbered error, not built.
LABEL A1
DIM S$
FILE_OPEN_WRITE 1, "seven.txt"
FILE_WRITEBUF 1, "1234567", 7
FILE_CLOSE 1
FILE_OPEN_READ 1, "seven.txt"
FILE_READBUF 1, S$, 2147483647
FILE_CLOSE 1
PRINT LEN(S$); " "; S$
FILE_OPEN_WRITE 2, "wide.txt"
ON_ERROR_GOTO A1
FILE_WRITEBUF 2, "x", 2147483647
A1:
PRINT "width "; ERROR_NUMBER
FILE_CLOSE 2
REM expect: 7 1234567
REM expect: width 52
