REM The 3D target: the first scene, 3D_TARGET_IS, and statements that need it.
LABEL A1, A2, A3, A4, A5, A6, A7
REM Every coordinate is read before the missing scene is noticed.
ON_ERROR_GOTO A1
CAM_POSITION 1, 2, 3+
A1:
PRINT "camera with a bad coordinate "; ERROR_NUMBER
ON_ERROR_GOTO A2
CAM_POSITION 1, 2, 3
A2:
PRINT "camera without scene "; ERROR_NUMBER
ON_ERROR_GOTO A3
AXES_SHOW
A3:
PRINT "axes without scene "; ERROR_NUMBER
BUTTON 5
ON_ERROR_GOTO A4
3D_TARGET_IS 5
A4:
PRINT "target a button "; ERROR_NUMBER
ON_ERROR_GOTO A5
3D_TARGET_IS 6
A5:
PRINT "target not created "; ERROR_NUMBER
ON_ERROR_GOTO A6
3D_TARGET_IS 36
A6:
PRINT "target out of range "; ERROR_NUMBER
SCENE3D 1
SCENE3D 2
3D_CUBE 1, 1
3D_TARGET_IS 2
3D_CUBE 2, 1
3D_CUBE 3, 1
CAM_POSITION 0, 10, 0
CAM_X_POSITION 1
POINT_POSITION 0, 0, 0
POINT_Y_POSITION 1
LIGHT_POSITION 0, 0, -5
LIGHT_Z_POSITION 5
AXES_SHOW
AXES_HIDE
PRINT "objects "; NUMBER_3D_OBJECTS
REM Deleting a scene deletes its 3D objects; the target scene cannot be deleted.
DELETE 1
PRINT "after deleting scene 1 "; NUMBER_3D_OBJECTS
ON_ERROR_GOTO A7
DELETE 2
A7:
PRINT "delete the target "; ERROR_NUMBER
REM A chain across scenes: the child outlives its father's scene.
SCENE3D 1
3D_TARGET_IS 1
3D_CUBE 1, 1
3D_CHAIN 2, 1
3D_TARGET_IS 2
DELETE 1
PRINT "child of a deleted scene "; NUMBER_3D_OBJECTS
3D_CHAIN 2, 3
PRINT "chained again"
REM The SCENE3D is an object like the others.
LEFT 2, 10
WIDTH 2, 300
COLOR 2, 0, 0, 0
PRINT LEFT(2); " "; WIDTH(2)
REM expect: camera with a bad coordinate 29
REM expect: camera without scene 81
REM expect: axes without scene 81
REM expect: target a button 50
REM expect: target not created 51
REM expect: target out of range 47
REM expect: objects 3
REM expect: after deleting scene 1 2
REM expect: delete the target 87
REM expect: child of a deleted scene 2
REM expect: chained again
REM expect: 10 300
