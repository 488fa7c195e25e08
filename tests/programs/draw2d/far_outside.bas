REM Numbers beyond 32 bits never wrap: pixels far outside read 0, drawing
REM clips and shows the visible part at once, with any pen.
PICTURE 1
COLOR 1, 10, 20, 30
PRINT "far pixel "; COLOR_PIXEL_RED(1, 4294967296, 5); " "; COLOR_PIXEL_RED(1, 5, 4294967300)
2D_TARGET_IS 1
2D_PEN_DOT
2D_CIRCLE 50, 50, 2000000000
PRINT "inside a huge circle "; COLOR_PIXEL_RED(1, 50, 50)
2D_PEN_SOLID
2D_PEN_COLOR 255, 0, 0
2D_LINE -1000000000000, 20, 1000000000000, 20
PRINT "long line "; COLOR_PIXEL_RED(1, 0, 20); " "; COLOR_PIXEL_RED(1, 104, 20); " "; COLOR_PIXEL_GREEN(1, 50, 20)
2D_LINE 4294967306, 30, 4294967316, 30
PRINT "no wrap "; COLOR_PIXEL_GREEN(1, 12, 30)
2D_FILL_COLOR 0, 0, 255
2D_RECTANGLE -5000000000, 60, 5000000000, 5000000000
PRINT "huge rectangle "; COLOR_PIXEL_BLUE(1, 50, 80); " "; COLOR_PIXEL_RED(1, 50, 60)
2D_CIRCLE 2000000050, 90, 2000000000
PRINT "edge of a huge circle "; COLOR_PIXEL_RED(1, 50, 90); " "; COLOR_PIXEL_BLUE(1, 100, 90)
REM expect: far pixel 0 0
REM expect: inside a huge circle 255
REM expect: long line 255 255 0
REM expect: no wrap 255
REM expect: huge rectangle 255 255
REM expect: edge of a huge circle 255 255
