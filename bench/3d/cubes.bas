REM COUNT cubes in one scene, drawn once (the count comes as the first argument).
DIM I, N
N = VAL(PARAM_VALUE$(1))
SCENE3D 1
FOR I = 1 TO N
  3D_CUBE I, 1
NEXT I
DISPLAY
TERMINATE
