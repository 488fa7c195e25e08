REM The same with WHILE: the handler's own lines do not confuse the loop.
DIM N%
LABEL TICK
TIMER 1
TIMER_INTERVAL 1, 20
ON_TIMER 1, TICK
WHILE N% = 0
END_WHILE
PRINT "never"
TICK:
PRINT "tick"
N% = 1
RETURN
REM expect: tick
