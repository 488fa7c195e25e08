REM Print positions far outside any window print nothing there and break nothing.
PRINT_X_LOCATE 2147483647
PRINT "x";
PRINT "y"
PRINT_Y_LOCATE POWER(10, 300)
PRINT "z"
PRINT_LOCATE -POWER(10, 300), -2147483648
PRINT "w"
REM expect: xy
REM expect: z
REM expect: w
