REM MIDI_ON and MIDI_OFF, as many times as the first argument says (0: the
REM set-up alone): each turn starts and stops the synthesizer.
DIM I%, N%
N% = VAL(PARAM_VALUE$(1))
I% = 0
WHILE I% < N%
  MIDI_ON
  MIDI_OFF
  I% = I% + 1
END_WHILE
