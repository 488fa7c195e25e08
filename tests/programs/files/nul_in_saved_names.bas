REM Saving a list or loading into it under a name with a NUL byte is refused.
LABEL A1, A2
LIST 1
ITEM_ADD 1, "a"
ON_ERROR_GOTO A1
FILE_SAVE 1, "s.txt" + CHR$(0) + "x"
A1:
PRINT "save "; ERROR_NUMBER
FILE_SAVE 1, "s.txt"
ON_ERROR_GOTO A2
FILE_LOAD 1, "s.txt" + CHR$(0) + "x"
A2:
PRINT "load "; ERROR_NUMBER
OFF_ERROR_GOTO
PRINT FILE_EXISTS("s.txt"); COUNT(1)
REM expect: save 105
REM expect: load 99
REM expect: 11
