REM 1000 cubes, each moved and turned by the program every frame: 300 frames
REM at 640 x 480.
DIM I, F
WIDTH 0, 640
HEIGHT 0, 480
SCENE3D 1
WIDTH 1, 640
HEIGHT 1, 480
CAM_POSITION 0, 12, 30
FOR I = 1 TO 1000
  3D_CUBE I, 0.4
  3D_POSITION I, (I - 40 * INT((I - 1) / 40)) - 20, 0, INT((I - 1) / 40) - 12
NEXT I
FOR F = 1 TO 300
  FOR I = 1 TO 1000
    3D_Y_ROTATE I, F * 6 + I
    3D_MOVE I, 0.05
  NEXT I
  DISPLAY
NEXT F
TERMINATE
