REM Whole notes (4 s each), as many as the first argument says, between one
REM MIDI_ON and its MIDI_OFF.
DIM I%, N%
N% = VAL(PARAM_VALUE$(1))
MIDI_ON
FOR I% = 1 TO N%
  MIDI_PLAY 60, 0
NEXT I%
MIDI_OFF
