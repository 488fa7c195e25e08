REM EXCEL_START, then 1,000 EXCEL_WRITE and 1,000 EXCEL_READ$ on one workbook.
REM Each PRINT marks a moment that bench/calc/run.sh times.
DIM I%, A$
EXCEL_START
PRINT "started"
EXCEL_FILE_NEW 1
PRINT "workbook"
FOR I% = 1 TO 1000
  EXCEL_WRITE "A" + STR$(I%), STR$(I% * 1.5)
NEXT I%
PRINT "written"
FOR I% = 1 TO 1000
  A$ = EXCEL_READ$("A" + STR$(I%))
NEXT I%
PRINT "read "; A$
EXCEL_FILE_CLOSE 1
EXCEL_STOP
PRINT "stopped"
