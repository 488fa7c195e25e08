REM Whole notes (4 s each), as many as the first argument says, between one
REM MIDI_ON and its MIDI_OFF.
DIM I%, N%
N% = VAL(PARAM_VALUE$(1))
MIDI_ON
I% = 0
WHILE I% < N%
  MIDI_PLAY 60, 0
  I% = I% + 1
END_WHILE
MIDI_OFF
