REM 1000 cubes, the camera circling them: 300 frames at 640 x 480. Until
REM objects can be placed, the cubes nest around the origin, one size each.
DIM I, F
WIDTH 0, 640
HEIGHT 0, 480
SCENE3D 1
WIDTH 1, 640
HEIGHT 1, 480
FOR I = 1 TO 1000
  3D_CUBE I, 0.2 + I / 1000
NEXT I
FOR F = 1 TO 300
  CAM_POSITION 8 * SIN(F / 30), 3, 8 * COS(F / 30)
  DISPLAY
NEXT F
TERMINATE
