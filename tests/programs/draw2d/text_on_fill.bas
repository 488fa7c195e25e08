REM Printed text stands on a box of the fill colour while the fill is solid,
REM and on nothing over a pattern: the font colour shows only inside its box.
PICTURE 1
WIDTH 1, 200
COLOR 1, 0, 0, 255
PRINT_TARGET_IS 1
2D_TARGET_IS 1
2D_FILL_COLOR 0, 255, 0
PRINT "MMMM"
2D_FILL_CROSS
PRINT "MMMM"
PRINT_TARGET_IS 0
PRINT "box "; COLOR_PIXEL_GREEN(1, 1, 1); " "; COLOR_PIXEL_BLUE(1, 1, 1)
PRINT "no box "; COLOR_PIXEL_GREEN(1, 1, 15); " "; COLOR_PIXEL_BLUE(1, 1, 15)
PRINT "nothing beside "; COLOR_PIXEL_BLUE(1, 150, 15)
REM expect: MMMM
REM expect: MMMM
REM expect: box 255 0
REM expect: no box 0 255
REM expect: nothing beside 255
