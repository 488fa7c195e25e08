REM Before EXCEL_START every statement of the spreadsheet is refused, before any check of its own.
LABEL E1, E2, E3, E4, E5, E6
DIM A$
ON_ERROR_GOTO E1
EXCEL_STOP
E1:
PRINT "stop: "; ERROR_NUMBER
ON_ERROR_GOTO E2
EXCEL_FILE_NEW 0
E2:
PRINT "new: "; ERROR_NUMBER
ON_ERROR_GOTO E3
EXCEL_FILE_OPEN 1, 5
E3:
PRINT "open: "; ERROR_NUMBER
ON_ERROR_GOTO E4
EXCEL_FILE_CLOSE 99
E4:
PRINT "close: "; ERROR_NUMBER
ON_ERROR_GOTO E5
EXCEL_WRITE "A1", "1"
E5:
PRINT "write: "; ERROR_NUMBER
ON_ERROR_GOTO E6
A$ = EXCEL_READ$("A1")
E6:
PRINT "read: "; ERROR_NUMBER; " "; ERROR_TYPE$
OFF_ERROR_GOTO
EXCEL_STOP
REM expect: stop: 107
REM expect: new: 107
REM expect: open: 107
REM expect: close: 107
REM expect: write: 107
REM expect: read: 52 Not Correct String Expression : Excel Not Running
REM error: (107) Excel Not Running. Line : 29
