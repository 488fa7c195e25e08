REM The checks of the sprite statements, each failing without effect.
LABEL E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16
ON_ERROR_GOTO E1
SPRITE 1
E1:
PRINT "no scene: "; ERROR_NUMBER
SCENE2D 1
ON_ERROR_GOTO E2
SPRITE 0
E2:
PRINT "sprite 0: "; ERROR_NUMBER
SPRITE 25
PRINT "count "; NUMBER_SPRITES
ON_ERROR_GOTO E3
SPRITE_POSITION 26, 0, 0
E3:
PRINT "past the highest: "; ERROR_NUMBER
ON_ERROR_GOTO E4
SPRITE_POSITION 24, 0, 0
E4:
PRINT "not created: "; ERROR_NUMBER
ON_ERROR_GOTO E5
SPRITE 25
E5:
PRINT "twice: "; ERROR_NUMBER
ON_ERROR_GOTO E6
SPRITE_SCALE 25, 1, 0
E6:
PRINT "scale 0: "; ERROR_NUMBER
ON_ERROR_GOTO E7
SPRITE_FILE_LOAD 25, "missing.bmp"
E7:
PRINT "missing file: "; ERROR_NUMBER; " "; SPRITE_WIDTH(25)
ON_ERROR_GOTO E8
SPRITE "x"
E8:
PRINT "text number: "; ERROR_NUMBER
ON_ERROR_GOTO E9
SPRITE 4294967296
E9:
PRINT "beyond 32 bits: "; ERROR_NUMBER
ON_ERROR_GOTO E10
SPRITE_POSITION 25, 4294967296, 0
E10:
PRINT "position beyond 32 bits: "; ERROR_NUMBER
ON_ERROR_GOTO E11
SPRITE_IMAGE_LOAD 25, 1
E11:
PRINT "not an image: "; ERROR_NUMBER
ON_ERROR_GOTO E12
PRINT SPRITE_X_POSITION(26)
E12:
PRINT "function: "; ERROR_NUMBER; " "; ERROR_TYPE$
ON_ERROR_GOTO E13
SPRITE_TARGET_IS 99
E13:
PRINT "target number: "; ERROR_NUMBER
BUTTON 2
ON_ERROR_GOTO E14
SPRITE_TARGET_IS 2
E14:
PRINT "target kind: "; ERROR_NUMBER
ON_ERROR_GOTO E15
SPRITE_Y_SCALE 25, -1
E15:
PRINT "negative scale: "; ERROR_NUMBER
ON_ERROR_GOTO E16
SPRITE_IMAGE_LOAD 25, 3
E16:
PRINT "missing image: "; ERROR_NUMBER
SPRITE 2000000000
SPRITE_POSITION 2000000000, -5, 7
PRINT "large number "; SPRITE_X_POSITION(2000000000); " "; SPRITE_Y_POSITION(2000000000); " "; NUMBER_SPRITES
REM expect: no scene: 90
REM expect: sprite 0: 77
REM expect: count 1
REM expect: past the highest: 77
REM expect: not created: 114
REM expect: twice: 91
REM expect: scale 0: 79
REM expect: missing file: 99 60
REM expect: text number: 54
REM expect: beyond 32 bits: 77
REM expect: position beyond 32 bits: 29
REM expect: not an image: 50
REM expect: function: 29 Not Correct Arithmetic Expression : SPRITE Number Out Of Range
REM expect: target number: 47
REM expect: target kind: 50
REM expect: negative scale: 79
REM expect: missing image: 51
REM expect: large number -5 7 2
