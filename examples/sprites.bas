REM Sprites: steer the green ship with the arrow keys, catch the yellow
REM star, keep away from the bouncing rocks. The program draws its own
REM pictures, copies them into IMAGEs and moves sprites on a SCENE2D with
REM a 16 ms TIMER.
DIM I%, K%, X%, Y%, A%, B%, H%, SCORE%, BEST%
DIM BX%(3), BY%(3), DX%(3), DY%(3)
LABEL TICK, HIT, CRASH, CATCH, SHOW_SCORE
CAPTION 0, "Sprites"
WIDTH 0, 420
HEIGHT 0, 345

REM A hidden drawing board for the pictures.
PICTURE 5
WIDTH 5, 400
HEIGHT 5, 300
HIDE 5
2D_TARGET_IS 5

REM The night sky, the background sprite (no black in it: nothing shows through).
2D_FILL_COLOR 0, 0, 50
2D_PEN_COLOR 0, 0, 50
2D_RECTANGLE 0, 0, 400, 300
2D_PEN_COLOR 255, 255, 255
FOR I% = 1 TO 150
  2D_POINT RND(400), RND(300)
NEXT I%
IMAGE 6
2D_IMAGE_COPY 6, 0, 0, 400, 300

REM The other pictures on black, which is transparent in a sprite.
2D_FILL_COLOR 0, 0, 0
2D_PEN_COLOR 0, 0, 0
2D_RECTANGLE 0, 0, 400, 300
REM The ship: a triangle, filled.
2D_PEN_COLOR 60, 220, 60
2D_POLY_FROM 12, 0
2D_POLY_TO 23, 23
2D_POLY_TO 0, 23
2D_POLY_TO 12, 0
2D_FLOOD 12, 14, 60, 220, 60
IMAGE 7
2D_IMAGE_COPY 7, 0, 0, 24, 24
REM A rock.
2D_PEN_COLOR 90, 90, 90
2D_FILL_COLOR 150, 140, 130
2D_CIRCLE 40, 10, 10
IMAGE 8
2D_IMAGE_COPY 8, 30, 0, 50, 20
REM The star: a diamond.
2D_PEN_COLOR 255, 220, 0
2D_POLY_FROM 68, 0
2D_POLY_TO 76, 8
2D_POLY_TO 68, 16
2D_POLY_TO 60, 8
2D_POLY_TO 68, 0
2D_FLOOD 68, 8, 255, 220, 0
IMAGE 9
2D_IMAGE_COPY 9, 60, 0, 77, 17

REM The scene and its sprites, drawn in the order they get their pictures.
SCENE2D 1
LEFT 1, 10
TOP 1, 30
WIDTH 1, 400
HEIGHT 1, 300
SPRITE 1
SPRITE_IMAGE_LOAD 1, 6
SPRITE 3
SPRITE_IMAGE_LOAD 3, 9
SPRITE_POSITION 3, 300, 60
FOR I% = 1 TO 3
  SPRITE 10 + I%
  SPRITE_IMAGE_LOAD 10 + I%, 8
  BX%(I%) = 60 * I%
  BY%(I%) = 40 + 50 * I%
  DX%(I%) = I% + 1
  DY%(I%) = 3 - I%
  IF DY%(I%) = 0 THEN DY%(I%) = 2
  SPRITE_POSITION 10 + I%, BX%(I%), BY%(I%)
NEXT I%
SPRITE 2
SPRITE_IMAGE_LOAD 2, 7
X% = 188
Y% = 260
SPRITE_POSITION 2, X%, Y%

ALPHA 4
LEFT 4, 10
TOP 4, 8
WIDTH 4, 400
GOSUB SHOW_SCORE
SET_FOCUS 1
TIMER 20
TIMER_INTERVAL 20, 16
ON_TIMER 20, TICK
END

TICK:
K% = SCANCODE
IF K% = 37 THEN X% = X% - 4
IF K% = 39 THEN X% = X% + 4
IF K% = 38 THEN Y% = Y% - 4
IF K% = 40 THEN Y% = Y% + 4
IF X% < 0 THEN X% = 0
IF X% > 376 THEN X% = 376
IF Y% < 0 THEN Y% = 0
IF Y% > 276 THEN Y% = 276
SPRITE_POSITION 2, X%, Y%
FOR I% = 1 TO 3
  BX%(I%) = BX%(I%) + DX%(I%)
  BY%(I%) = BY%(I%) + DY%(I%)
  IF BX%(I%) < 0 THEN DX%(I%) = ABS(DX%(I%))
  IF BX%(I%) > 380 THEN DX%(I%) = -ABS(DX%(I%))
  IF BY%(I%) < 0 THEN DY%(I%) = ABS(DY%(I%))
  IF BY%(I%) > 280 THEN DY%(I%) = -ABS(DY%(I%))
  SPRITE_POSITION 10 + I%, BX%(I%), BY%(I%)
  A% = 2
  B% = 10 + I%
  GOSUB HIT
  IF H% = 1 THEN GOSUB CRASH
NEXT I%
A% = 2
B% = 3
GOSUB HIT
IF H% = 1 THEN GOSUB CATCH
RETURN

REM H% = 1 when the rectangles of sprites A% and B% overlap.
HIT:
H% = 0
IF SPRITE_X_POSITION(A%) >= (SPRITE_X_POSITION(B%) + SPRITE_WIDTH(B%)) THEN RETURN
IF SPRITE_X_POSITION(B%) >= (SPRITE_X_POSITION(A%) + SPRITE_WIDTH(A%)) THEN RETURN
IF SPRITE_Y_POSITION(A%) >= (SPRITE_Y_POSITION(B%) + SPRITE_HEIGHT(B%)) THEN RETURN
IF SPRITE_Y_POSITION(B%) >= (SPRITE_Y_POSITION(A%) + SPRITE_HEIGHT(A%)) THEN RETURN
H% = 1
RETURN

CRASH:
SCORE% = 0
X% = 188
Y% = 260
SPRITE_POSITION 2, X%, Y%
GOSUB SHOW_SCORE
RETURN

CATCH:
SCORE% = SCORE% + 1
IF SCORE% > BEST% THEN BEST% = SCORE%
SPRITE_POSITION 3, 10 + RND(360), 10 + RND(200)
GOSUB SHOW_SCORE
RETURN

SHOW_SCORE:
CAPTION 4, "Score: " + STR$(SCORE%) + "    Best: " + STR$(BEST%) + "    (arrow keys to move)"
RETURN
