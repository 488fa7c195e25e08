REM A flood fills the 4-connected area of exactly the start colour: a
REM one-pixel diagonal line holds it. The fill colour stays for later shapes.
PICTURE 1
2D_TARGET_IS 1
2D_LINE 0, 50, 50, 0
2D_FLOOD 5, 5, 0, 255, 0
PRINT "inside "; COLOR_PIXEL_GREEN(1, 5, 5); " "; COLOR_PIXEL_RED(1, 5, 5); " "; COLOR_PIXEL_RED(1, 24, 24)
PRINT "beyond the line "; COLOR_PIXEL_RED(1, 26, 26); " "; COLOR_PIXEL_RED(1, 100, 100)
2D_RECTANGLE 60, 60, 70, 70
PRINT "later rectangle "; COLOR_PIXEL_RED(1, 65, 65); " "; COLOR_PIXEL_GREEN(1, 65, 65)
PICTURE 2
WIDTH 2, 2000
HEIGHT 2, 2000
2D_TARGET_IS 2
2D_FLOOD 1000, 1000, 0, 0, 255
PRINT "large "; COLOR_PIXEL_BLUE(2, 0, 0); " "; COLOR_PIXEL_RED(2, 1999, 1999); " "; COLOR_PIXEL_BLUE(2, 1999, 1999)
2D_FILL_DIAGONAL_DOWN
2D_FLOOD 10, 10, 255, 0, 0
PRINT "pattern "; COLOR_PIXEL_RED(2, 0, 0); " "; COLOR_PIXEL_RED(2, 1, 1); " "; COLOR_PIXEL_RED(2, 1, 0); " "; COLOR_PIXEL_BLUE(2, 1, 0)
REM expect: inside 255 0 0
REM expect: beyond the line 255 255
REM expect: later rectangle 0 255
REM expect: large 255 0 255
REM expect: pattern 255 255 0 255
