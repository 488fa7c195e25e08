REM CLS makes a picture all white, whatever the pen, and keeps the pen;
REM on a window it clears to the window's colour. Copies take corners in any
REM order, read black outside the surface, and paste back pixel for pixel.
PICTURE 1
WIDTH 1, 200
HEIGHT 1, 200
2D_TARGET_IS 1
2D_FILL_COLOR 0, 0, 200
2D_RECTANGLE 0, 0, 200, 200
2D_PEN_COLOR 255, 0, 0
2D_PEN_DOT
2D_PEN_WIDTH 3
CLS
PRINT "cleared "; COLOR_PIXEL_BLUE(1, 0, 0); COLOR_PIXEL_RED(1, 1, 0); COLOR_PIXEL_GREEN(1, 199, 199)
2D_PEN_SOLID
2D_POINT 3, 3
PRINT "pen kept "; COLOR_PIXEL_RED(1, 3, 3); " "; COLOR_PIXEL_GREEN(1, 3, 3)
2D_FILL_COLOR 0, 200, 0
2D_PEN_WIDTH 1
2D_PEN_COLOR 0, 200, 0
2D_RECTANGLE 10, 10, 60, 40
2D_POINT 59, 39
IMAGE 2
2D_IMAGE_COPY 2, 60, 40, 10, 10
PRINT "copy "; WIDTH(2); " "; HEIGHT(2)
2D_IMAGE_PASTE 2, 100, 100
PRINT "paste "; COLOR_PIXEL_GREEN(1, 100, 100); " "; COLOR_PIXEL_GREEN(1, 149, 129); " "; COLOR_PIXEL_RED(1, 150, 130)
2D_IMAGE_COPY 2, 190, 190, 210, 210
2D_IMAGE_PASTE 2, 0, 150
PRINT "outside is black "; COLOR_PIXEL_RED(1, 9, 159); " "; COLOR_PIXEL_RED(1, 10, 160); COLOR_PIXEL_GREEN(1, 10, 160); COLOR_PIXEL_BLUE(1, 10, 160)
2D_IMAGE_COPY 2, 5, 5, 5, 50
PRINT "empty copy "; WIDTH(2); " "; HEIGHT(2)
2D_IMAGE_PASTE 2, 0, 0
FORM 3
COLOR 3, 10, 20, 30
2D_TARGET_IS 3
2D_FILL_COLOR 100, 100, 100
2D_RECTANGLE 0, 0, 50, 50
2D_CLEAR
PRINT "form "; COLOR_PIXEL_RED(3, 5, 5); " "; COLOR_PIXEL_GREEN(3, 5, 5)
REM expect: cleared 255255255
REM expect: pen kept 255 0
REM expect: copy 50 30
REM expect: paste 200 200 255
REM expect: outside is black 255 000
REM expect: empty copy 0 0
REM expect: form 10 20
