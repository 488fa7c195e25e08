REM Moving and dressing 3D objects is not part of this runtime yet.
SCENE3D 1
3D_CUBE 1, 1
3D_POSITION 1, 1, 2, 3
REM error: (32) Illegal Instruction : 3D_POSITION Not Available Yet. Line : 4
