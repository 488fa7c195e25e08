REM Two 3D scenes side by side. On the left a teapot in a ring stands on a
REM floor of lines; on the right a model read from a 3D Studio file, with the
REM axes shown. A timer moves both cameras around their scenes.
REM The model is looked for from the repository's top folder and from examples/.
CAPTION 0, "3D scenes"
WIDTH 0, 620
HEIGHT 0, 320
DIM A, I, M$
LABEL TURN
LABEL NO_MODEL
SCENE3D 1
LEFT 1, 5
TOP 1, 5
WIDTH 1, 300
HEIGHT 1, 300
COLOR 1, 210, 230, 255
3D_TEAPOT 1
3D_TORUS 2, 1.2, 0.06
3D_SPHERE 3, 0.12
3D_CHAIN 3, 2
REM The floor: a grid of lines under the teapot.
FOR I = -3 TO 3
  3D_LINE 10 + I, I, -0.5, -3
  3D_LINE 10 + I, I, -0.5, 3
  3D_LINE 20 + I, -3, -0.5, I
  3D_LINE 20 + I, 3, -0.5, I
NEXT I
LIGHT_POSITION 3, 4, 5
PRINT_TARGET_IS 1
PRINT "ZOLTRAVEX 3D"
PRINT "a teapot in a ring"

SCENE3D 2
LEFT 2, 310
TOP 2, 5
WIDTH 2, 300
HEIGHT 2, 300
3D_TARGET_IS 2
AXES_SHOW
3D_CYLINDER 31, 0.1, 2, 2
3D_MESH 32
M$ = "examples/assets3d/pyramid.3ds"
IF FILE_EXISTS(M$) = 0 THEN M$ = "assets3d/pyramid.3ds"
ON_ERROR_GOTO NO_MODEL
3D_LOAD_OBJECT 32, M$
NO_MODEL:
POINT_POSITION 0, 0.5, 0

TIMER 5
TIMER_INTERVAL 5, 40
ON_TIMER 5, TURN
END

TURN:
A = A + 0.03
3D_TARGET_IS 1
CAM_POSITION 4 * SIN(A), 1.5, 4 * COS(A)
3D_TARGET_IS 2
CAM_POSITION 5 * SIN(-A), 3, 5 * COS(-A)
RETURN
