REM A text file written, appended to and read back line by line.
DIM L$
FILE_OPEN_WRITE 1, "notes.txt"
FILE_WRITELN 1, "first"
FILE_CLOSE 1
FILE_OPEN_APPEND 1, "notes.txt"
FILE_WRITELN 1, "second"
FILE_CLOSE 1
FILE_OPEN_READ 1, "notes.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, L$
  PRINT L$
END_WHILE
FILE_CLOSE 1
PRINT FILE_EXISTS("notes.txt"); FILE_EXISTS("none.txt")
REM expect: first
REM expect: second
REM expect: 10
