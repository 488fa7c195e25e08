REM PLAY takes a SOUND or a MOVIE with something to play: nothing loaded is
REM error 49, a BUTTON error 50, checked after the object number.
LABEL A, B, C, D
SOUND 1
MOVIE 2
BUTTON 3
ON_ERROR_GOTO A
PLAY 1
A:
PRINT ERROR_NUMBER
ON_ERROR_GOTO B
PLAY 2
B:
PRINT ERROR_NUMBER
ON_ERROR_GOTO C
PLAY 3
C:
PRINT ERROR_NUMBER
ON_ERROR_GOTO D
PLAY 20
D:
PRINT ERROR_NUMBER
OFF_ERROR_GOTO
BEEP
PRINT "beep is never an error"
PLAY_WAIT 2
REM expect: 49
REM expect: 49
REM expect: 50
REM expect: 51
REM expect: beep is never an error
REM error: (50) Not Successful Command For This Kind of OBJECT. Line : 26
