REM 100 box-shaped objects turning, all 4950 pairs tested for collisions
REM every frame: 200 frames at 640 x 480. The more collide, the more turn red.
DIM I, J, F, H
WIDTH 0, 640
HEIGHT 0, 480
SCENE3D 1
WIDTH 1, 640
HEIGHT 1, 480
CAM_POSITION 0, 8, 16
FOR I = 1 TO 100
  3D_BOX I, 1, 0.4, 0.6
  3D_POSITION I, (I - 10 * INT((I - 1) / 10)) - 5, 0, INT((I - 1) / 10) - 5
  3D_COLLISION_AS_CUBE I
NEXT I
FOR F = 1 TO 200
  FOR I = 1 TO 100
    3D_Y_ROTATE I, F * 3 + I * 7
  NEXT I
  H = 0
  FOR I = 1 TO 99
    FOR J = I + 1 TO 100
      H = H + O3D_COLLISION(I, J)
    NEXT J
  NEXT I
  IF H > 0 THEN 3D_COLOR 1 + INT(H / 50), 255, 0, 0
  DISPLAY
NEXT F
TERMINATE
