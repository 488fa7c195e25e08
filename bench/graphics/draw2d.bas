REM 200,000 primitives on FORM0 (lines, rectangles, circles and points in
REM turn), the colours changing. The count of rounds of four is the first
REM argument (0: the set-up alone).
DIM I%, N%
N% = VAL(PARAM_VALUE$(1))
FOR I% = 1 TO N%
  2D_PEN_COLOR I% / 200, 100, 255 - I% / 200
  2D_LINE I% / 100, 0, 600 - I% / 100, 480
  2D_FILL_COLOR 255 - I% / 200, I% / 200, 0
  2D_RECTANGLE I% / 100, 100, I% / 100 + 40, 140
  2D_CIRCLE 300, 240, I% / 500
  2D_POINT I% / 100, I% / 200
NEXT I%
PRINT N% * 4
TERMINATE
