REM Three 3D scenes side by side. On the left a teapot in a ring stands on a
REM floor of lines; on the right a model read from a 3D Studio file, with the
REM axes shown. A third scene holds an animated actor under a sky box, in
REM fog. A timer moves the cameras around their scenes.
REM In the left scene a textured cube swings through the teapot, turning as
REM it goes, and turns red while the two collide; the ring is see-through.
REM The model is looked for from the repository's top folder and from examples/.
CAPTION 0, "3D scenes"
WIDTH 0, 930
HEIGHT 0, 320
DIM A, I, M$, G$, P$
LABEL TURN
LABEL NO_MODEL
LABEL NO_GRASS
LABEL NO_ACTOR
LABEL NO_SKY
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
REM ---- Moving, coloured and textured objects, and a collision ----
3D_COLOR 1, 230, 170, 60
3D_TRANSPARENT 2, 110
3D_COLOR 3, 40, 90, 255
3D_CUBE 40, 0.5
3D_Y_POSITION 40, 0.1
G$ = "examples/assets3d/grass.bmp"
IF FILE_EXISTS(G$) = 0 THEN G$ = "assets3d/grass.bmp"
ON_ERROR_GOTO NO_GRASS
3D_LOAD_TEXTURE 40, G$
NO_GRASS:
OFF_ERROR_GOTO
3D_COLLISION_AS_CUBE 40
3D_COLLISION_AS_FACES 1
REM ---- End of the moving objects ----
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
OFF_ERROR_GOTO

REM ---- An actor, a sky box and fog ----------------------------------------
REM The actor plays its first animation on its own; the sky box follows the
REM camera, behind everything and never fogged; the fog greys what is far.
SCENE3D 3
LEFT 3, 615
TOP 3, 5
WIDTH 3, 300
HEIGHT 3, 300
3D_TARGET_IS 3
P$ = "examples/assets3d/"
IF FILE_EXISTS(P$ + "actor.md2") = 0 THEN P$ = "assets3d/"
3D_ACTOR 33
M$ = P$ + "actor.md2"
ON_ERROR_GOTO NO_ACTOR
3D_LOAD_OBJECT 33, M$
NO_ACTOR:
3D_SKYBOX 30
ON_ERROR_GOTO NO_SKY
M$ = P$ + "sky0.bmp"
3D_LOAD_TEXTURE_FRONT 30, M$
M$ = P$ + "sky1.bmp"
3D_LOAD_TEXTURE_BACK 30, M$
M$ = P$ + "sky2.bmp"
3D_LOAD_TEXTURE_LEFT 30, M$
M$ = P$ + "sky3.bmp"
3D_LOAD_TEXTURE_RIGHT 30, M$
M$ = P$ + "sky4.bmp"
3D_LOAD_TEXTURE_TOP 30, M$
M$ = P$ + "sky5.bmp"
3D_LOAD_TEXTURE_BOTTOM 30, M$
NO_SKY:
OFF_ERROR_GOTO
FOG_ON
FOG_COLOR 200, 210, 230
FOG_DISTANCE_MIN 40
FOG_DISTANCE_MAX 110
LIGHT_POSITION 30, 40, 60
CAM_POSITION 0, 15, 60

TIMER 5
TIMER_INTERVAL 5, 40
ON_TIMER 5, TURN
END

TURN:
A = A + 0.03
3D_TARGET_IS 1
CAM_POSITION 4 * SIN(A), 1.5, 4 * COS(A)
3D_X_POSITION 40, 2.2 * SIN(A * 3)
3D_Y_ROTATE 40, A * 300
IF O3D_COLLISION(40, 1) = 1 THEN 3D_COLOR 40, 255, 60, 60
IF O3D_COLLISION(40, 1) = 0 THEN 3D_COLOR 40, 255, 255, 255
3D_TARGET_IS 2
CAM_POSITION 5 * SIN(-A), 3, 5 * COS(-A)
3D_TARGET_IS 3
CAM_POSITION 60 * SIN(A / 2), 15, 60 * COS(A / 2)
RETURN
