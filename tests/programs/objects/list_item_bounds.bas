REM List items count from 1: indexes at and beyond the 32-bit bounds are out of range.
LABEL A1, A2, A3, A4
LIST 1
ITEM_ADD 1, "a"
ITEM_INSERT 1, 2, "c"
ITEM_INSERT 1, 2, "b"
ON_ERROR_GOTO A1
ITEM_DELETE 1, -2147483648
A1:
PRINT "delete "; ERROR_NUMBER
ON_ERROR_GOTO A2
ITEM_INSERT 1, 2147483648, "x"
A2:
PRINT "insert "; ERROR_NUMBER
ON_ERROR_GOTO A3
ITEM_INSERT 1, 0, "x"
A3:
PRINT "insert at 0 "; ERROR_NUMBER
ON_ERROR_GOTO A4
ITEM_DELETE 1, 4
A4:
PRINT "delete past the end "; ERROR_NUMBER
OFF_ERROR_GOTO
ITEM_DELETE 1, 1
PRINT COUNT(1); ITEM_READ$(1, 1); ITEM_READ$(1, 2)
REM expect: delete 30
REM expect: insert 30
REM expect: insert at 0 30
REM expect: delete past the end 30
REM expect: 2bc
