REM Piano: one octave of keys from middle C, an instrument list and a
REM volume slider for the MIDI synthesizer, and a chime button that plays
REM a sound file the program writes itself, byte by byte.
CAPTION 0, "Piano"
WIDTH 0, 600
HEIGHT 0, 330
DIM I%, N%, MIDI%, T
DIM NOTE%(13), PROGRAM%(8)
LABEL KEY_PRESSED, INSTRUMENT_CHOSEN, VOLUME_CHANGED, CHIME, NO_MIDI
REM The white keys are objects 1 to 8, the black keys 9 to 13.
DATA 60, "C", 62, "D", 64, "E", 65, "F", 67, "G", 69, "A", 71, "B", 72, "C"
DATA 61, "C#", 63, "D#", 66, "F#", 68, "G#", 70, "A#"
DIM NAME$
FOR I% = 1 TO 8
  READ N%
  READ NAME$
  NOTE%(I%) = N%
  BUTTON I%
  CAPTION I%, NAME$
  LEFT I%, 10 + (I% - 1) * 50
  TOP I%, 150
  WIDTH I%, 48
  HEIGHT I%, 110
  ON_CLICK I%, KEY_PRESSED
NEXT I%
DIM WHITE%(5)
WHITE%(1) = 1
WHITE%(2) = 2
WHITE%(3) = 4
WHITE%(4) = 5
WHITE%(5) = 6
FOR I% = 9 TO 13
  READ N%
  READ NAME$
  NOTE%(I%) = N%
  BUTTON I%
  CAPTION I%, NAME$
  LEFT I%, WHITE%(I% - 8) * 50 - 8
  TOP I%, 90
  WIDTH I%, 36
  HEIGHT I%, 58
  ON_CLICK I%, KEY_PRESSED
NEXT I%
REM The instruments, by their General MIDI program number.
DATA "Bright piano", 1, "Electric piano", 4, "Xylophone", 13, "Church organ", 19
DATA "Nylon guitar", 24, "Violin", 40, "Trumpet", 56, "Flute", 73
ALPHA 20
CAPTION 20, "Instrument"
LEFT 20, 430
TOP 20, 10
LIST 21
LEFT 21, 430
TOP 21, 28
WIDTH 21, 150
HEIGHT 21, 130
FOR I% = 1 TO 8
  READ NAME$
  READ N%
  PROGRAM%(I%) = N%
  ITEM_ADD 21, NAME$
NEXT I%
ON_CLICK 21, INSTRUMENT_CHOSEN
ALPHA 22
CAPTION 22, "Volume"
LEFT 22, 10
TOP 22, 10
TRACK_BAR 23
LEFT 23, 60
TOP 23, 6
WIDTH 23, 200
MIN 23, 1
MAX 23, 127
POSITION 23, 100
ON_CHANGE 23, VOLUME_CHANGED
REM The chime: 0.4 s of a fading 880 Hz tone, 8000 samples a second of one
REM byte each, after the 44-byte header of a WAV file.
FILEBIN_OPEN_WRITE 1, "chime.wav"
FILEBIN_HEXA_WRITE 1, 44, "52494646A40C000057415645666D74201000000001000100401F0000401F00000100080064617461800C0000"
FOR I% = 0 TO 3199
  T = I% / 8000
  FILEBIN_WRITE 1, 128 + INT(90 * SIN(6.2831853 * 880 * T) * EXP(-6 * T))
NEXT I%
FILEBIN_CLOSE 1
SOUND 24
FILE_LOAD 24, "chime.wav"
BUTTON 25
CAPTION 25, "Chime"
LEFT 25, 290
TOP 25, 6
WIDTH 25, 80
ON_CLICK 25, CHIME
ALPHA 26
LEFT 26, 10
TOP 26, 280
WIDTH 26, 560
REM Without a synthesizer the keys stay silent; the chime still plays.
ON_ERROR_GOTO NO_MIDI
MIDI_ON
MIDI% = 1
NO_MIDI:
OFF_ERROR_GOTO
IF MIDI% = 1 THEN CAPTION 26, "Click the keys."
IF MIDI% = 0 THEN CAPTION 26, "No MIDI synthesizer here: the keys stay silent."
END

KEY_PRESSED:
IF MIDI% = 1 THEN MIDI_PLAY NOTE%(NUMBER_CLICK), 8
RETURN

INSTRUMENT_CHOSEN:
IF MIDI% = 1 AND ITEM_INDEX(21) > 0 THEN MIDI_INSTRUMENT PROGRAM%(ITEM_INDEX(21))
RETURN

VOLUME_CHANGED:
IF MIDI% = 1 THEN MIDI_VOLUME POSITION(23)
RETURN

CHIME:
PLAY 24
RETURN
