REM A file the player cannot play gives 49, at PLAY and at PLAY_WAIT.
LABEL A
DIM I%
FILE_OPEN_WRITE 1, "text.wav"
FILE_WRITELN 1, "this is no sound"
FILE_CLOSE 1
SOUND 1
FILE_LOAD 1, "text.wav"
ON_ERROR_GOTO A
PLAY 1
A:
PRINT ERROR_NUMBER
OFF_ERROR_GOTO
PLAY_WAIT 1
REM expect: 49
REM error: (49) System Not Able to PLAY a Sound. Line : 14
