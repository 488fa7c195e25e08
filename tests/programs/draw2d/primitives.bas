REM Each primitive read back pixel by pixel on a picture: what it covers and
REM what it leaves. A rectangle (x1, y1)-(x2, y2) covers the columns x1 to
REM x2 - 1 and the rows y1 to y2 - 1, corners in any order.
PICTURE 1
WIDTH 1, 200
HEIGHT 1, 200
2D_TARGET_IS 1
2D_PEN_COLOR 10, 20, 30
2D_POINT 5, 6
PRINT "point "; COLOR_PIXEL_RED(1, 5, 6); " "; COLOR_PIXEL_GREEN(1, 5, 6); " "; COLOR_PIXEL_BLUE(1, 5, 6); " "; COLOR_PIXEL_RED(1, 6, 6)
2D_PEN_WIDTH 5
2D_POINT 20, 6
PRINT "wide point "; COLOR_PIXEL_RED(1, 20, 6); " "; COLOR_PIXEL_RED(1, 21, 6); " "; COLOR_PIXEL_RED(1, 20, 7)
2D_PEN_WIDTH 1
2D_LINE 10, 20, 50, 20
PRINT "line "; COLOR_PIXEL_RED(1, 9, 20); " "; COLOR_PIXEL_RED(1, 10, 20); " "; COLOR_PIXEL_RED(1, 50, 20); " "; COLOR_PIXEL_RED(1, 51, 20); " "; COLOR_PIXEL_RED(1, 30, 21)
2D_PEN_WIDTH 5
2D_LINE 10, 40, 50, 40
PRINT "wide line "; COLOR_PIXEL_RED(1, 30, 38); " "; COLOR_PIXEL_RED(1, 30, 42); " "; COLOR_PIXEL_RED(1, 30, 43); " "; COLOR_PIXEL_RED(1, 52, 40); " "; COLOR_PIXEL_RED(1, 53, 40)
2D_PEN_WIDTH 1
2D_FILL_COLOR 200, 100, 0
2D_RECTANGLE 80, 80, 60, 60
PRINT "rectangle "; COLOR_PIXEL_RED(1, 60, 60); " "; COLOR_PIXEL_RED(1, 79, 79); " "; COLOR_PIXEL_RED(1, 70, 70); " "; COLOR_PIXEL_RED(1, 80, 80); " "; COLOR_PIXEL_RED(1, 59, 70)
2D_PEN_WIDTH 5
2D_RECTANGLE 100, 60, 140, 80
PRINT "wide rectangle "; COLOR_PIXEL_RED(1, 98, 70); " "; COLOR_PIXEL_RED(1, 97, 70); " "; COLOR_PIXEL_RED(1, 102, 70); " "; COLOR_PIXEL_RED(1, 103, 70)
2D_PEN_WIDTH 1
2D_CIRCLE 40, 140, 20
PRINT "circle "; COLOR_PIXEL_RED(1, 40, 140); " "; COLOR_PIXEL_RED(1, 40, 120); " "; COLOR_PIXEL_RED(1, 40, 119); " "; COLOR_PIXEL_RED(1, 20, 140); " "; COLOR_PIXEL_RED(1, 59, 140); " "; COLOR_PIXEL_RED(1, 60, 140); " "; COLOR_PIXEL_RED(1, 22, 122)
2D_CIRCLE 150, 150, 0
PRINT "empty circle "; COLOR_PIXEL_RED(1, 150, 150)
2D_POLY_FROM 100, 100
2D_POLY_TO 120, 100
2D_POLY_TO 120, 110
PRINT "polygon "; COLOR_PIXEL_RED(1, 100, 100); " "; COLOR_PIXEL_RED(1, 120, 105); " "; COLOR_PIXEL_RED(1, 110, 105)
2D_LINE 0, 190, 10, 190
2D_POLY_TO 10, 199
PRINT "line then poly "; COLOR_PIXEL_RED(1, 10, 195)
REM expect: point 10 20 30 255
REM expect: wide point 10 255 255
REM expect: line 255 10 10 255 255
REM expect: wide line 10 10 255 10 255
REM expect: rectangle 10 10 200 255 255
REM expect: wide rectangle 10 255 10 200
REM expect: circle 200 10 255 10 10 255 255
REM expect: empty circle 255
REM expect: polygon 10 10 255
REM expect: line then poly 10
