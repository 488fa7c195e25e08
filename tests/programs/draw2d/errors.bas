REM The checks of the drawing statements; a failed statement draws nothing.
LABEL E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11
PICTURE 1
BUTTON 2
IMAGE 3
2D_TARGET_IS 1
ON_ERROR_GOTO E1
2D_PEN_WIDTH 0
E1:
PRINT "width 0: "; ERROR_NUMBER
ON_ERROR_GOTO E2
2D_PEN_WIDTH 21
E2:
PRINT "width 21: "; ERROR_NUMBER
ON_ERROR_GOTO E3
2D_PEN_COLOR 0, 256, 0
E3:
PRINT "colour 256: "; ERROR_NUMBER
ON_ERROR_GOTO E4
2D_LINE 0, 0, "a", 5
E4:
PRINT "text coordinate: "; ERROR_NUMBER
ON_ERROR_GOTO E5
2D_TARGET_IS 9
E5:
PRINT "missing target: "; ERROR_NUMBER
ON_ERROR_GOTO E6
2D_TARGET_IS 2
E6:
PRINT "button target: "; ERROR_NUMBER
ON_ERROR_GOTO E7
2D_IMAGE_COPY 99999, 0, 0, 5, 5
E7:
PRINT "image number: "; ERROR_NUMBER
ON_ERROR_GOTO E8
2D_IMAGE_COPY 1, 0, 0, 5, 5
E8:
PRINT "copy into a picture: "; ERROR_NUMBER
ON_ERROR_GOTO E9
2D_IMAGE_PASTE 4, 0, 0
E9:
PRINT "paste of nothing: "; ERROR_NUMBER
ON_ERROR_GOTO E10
2D_FLOOD 5, 5, 0, 0, -1
E10:
PRINT "flood colour: "; ERROR_NUMBER
ON_ERROR_GOTO E11
DELETE 1
E11:
PRINT "deleting the target: "; ERROR_NUMBER
PRINT "untouched "; COLOR_PIXEL_GREEN(1, 5, 5)
REM expect: width 0: 74
REM expect: width 21: 74
REM expect: colour 256: 75
REM expect: text coordinate: 29
REM expect: missing target: 51
REM expect: button target: 50
REM expect: image number: 47
REM expect: copy into a picture: 50
REM expect: paste of nothing: 51
REM expect: flood colour: 75
REM expect: deleting the target: 85
REM expect: untouched 255
