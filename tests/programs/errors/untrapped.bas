REM An untrapped error names its line and stops the run.
DIM A%
PRINT "before"
B% = 1
PRINT "never"
REM expect: before
REM error: (28) Not Defined Variable (DIM). Line : 4
