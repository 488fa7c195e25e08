REM A file name holding a NUL byte is refused before any file is touched:
REM the part before the NUL is never taken for the whole name.
DIM N$, D$, T$, L$
N$ = "keep.txt" + CHR$(0) + ".bak"
D$ = "newdir" + CHR$(0) + "x"
T$ = "trace.txt" + CHR$(0) + "x"
FILE_OPEN_WRITE 1, "keep.txt"
FILE_WRITELN 1, "kept"
FILE_CLOSE 1
LABEL A1, A2, A3, A4, A5, A6, A7
ON_ERROR_GOTO A1
FILE_DELETE N$
A1:
PRINT "delete "; ERROR_NUMBER
ON_ERROR_GOTO A2
FILE_OPEN_WRITE 2, N$
A2:
PRINT "open "; ERROR_NUMBER
ON_ERROR_GOTO A3
FILEBIN_OPEN_WRITE 3, N$
A3:
PRINT "binary open "; ERROR_NUMBER
ON_ERROR_GOTO A4
FILE_RENAME "keep.txt", N$
A4:
PRINT "rename "; ERROR_NUMBER
ON_ERROR_GOTO A5
DIR_MAKE D$
A5:
PRINT "directory "; ERROR_NUMBER
ON_ERROR_GOTO A6
TRACE_ON T$
A6:
PRINT "trace "; ERROR_NUMBER
ON_ERROR_GOTO A7
DIR_CHANGE N$
A7:
PRINT "change "; ERROR_NUMBER
OFF_ERROR_GOTO
PRINT FILE_EXISTS(N$); FILE_EXISTS("keep.txt"); DIR_EXISTS("newdir"); FILE_EXISTS("trace.txt")
FILE_OPEN_READ 1, "keep.txt"
FILE_READLN 1, L$
PRINT L$
REM expect: delete 93
REM expect: open 93
REM expect: binary open 93
REM expect: rename 105
REM expect: directory 102
REM expect: trace 105
REM expect: change 93
REM expect: 0100
REM expect: kept
