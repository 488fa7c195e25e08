REM Every MIDI statement but MIDI_ON needs MIDI on (131), before its
REM arguments are looked at, huge or not numbers included.
LABEL A, B, C
ON_ERROR_GOTO A
MIDI_PLAY POWER(10, 300), 99
A:
PRINT ERROR_NUMBER
ON_ERROR_GOTO B
MIDI_VOLUME "loud"
B:
PRINT ERROR_NUMBER
ON_ERROR_GOTO C
MIDI_INSTRUMENT -POWER(10, 300)
C:
PRINT ERROR_NUMBER
OFF_ERROR_GOTO
MIDI_OFF
REM expect: 131
REM expect: 131
REM expect: 131
REM error: (131) MIDI Output is Not ON. Line : 17
