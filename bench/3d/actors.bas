REM 50 actors of one model file, each playing its first animation, the camera
REM circling them: 300 frames at 640 x 480. Until objects can be placed, the
REM actors stand together at the origin.
DIM I, F
WIDTH 0, 640
HEIGHT 0, 480
SCENE3D 1
WIDTH 1, 640
HEIGHT 1, 480
FOR I = 1 TO 50
  3D_ACTOR I
  3D_LOAD_OBJECT I, "actor.md2"
NEXT I
FOR F = 1 TO 300
  CAM_POSITION 60 * SIN(F / 30), 20, 60 * COS(F / 30)
  DISPLAY
NEXT F
TERMINATE
