REM A timer's handler that runs while a WHILE or UNTIL loop lets messages
REM through interrupts the loop: the run ends quietly when the handler ends,
REM with no error about the loop's lines.
DIM N%
LABEL TICK
TIMER 1
TIMER_INTERVAL 1, 20
ON_TIMER 1, TICK
REPEAT
UNTIL N% > 0
PRINT "never"
TICK:
PRINT "tick"
N% = 1
RETURN
REM expect: tick
