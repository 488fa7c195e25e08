REM COUNT meshes loading one model file (the count comes as the first argument).
DIM I, N
N = VAL(PARAM_VALUE$(1))
SCENE3D 1
FOR I = 1 TO N
  3D_MESH I
  3D_LOAD_OBJECT I, "actor.md2"
NEXT I
DISPLAY
TERMINATE
