REM Writes a small address book to a file, then reads it back.
DIM NAME$, PHONE$
FILE_OPEN_WRITE 1, "contacts.txt"
FILE_WRITELN 1, "Ada"
FILE_WRITELN 1, "555-0101"
FILE_WRITELN 1, "Alan"
FILE_WRITELN 1, "555-0102"
FILE_CLOSE 1

FILE_OPEN_READ 1, "contacts.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, NAME$
  FILE_READLN 1, PHONE$
  PRINT NAME$; ": "; PHONE$
END_WHILE
FILE_CLOSE 1
END
REM expect: Ada: 555-0101
REM expect: Alan: 555-0102
