REM 3D objects: creation errors in their order, the bound of the table, lines.
LABEL A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14
REM No scene yet: 80 for every kind, but a plane's number is checked first.
ON_ERROR_GOTO A1
3D_CUBE 1, 1
A1:
PRINT "cube without scene "; ERROR_NUMBER
ON_ERROR_GOTO A2
3D_PLANE 99
A2:
PRINT "plane 99 without scene "; ERROR_NUMBER
ON_ERROR_GOTO A3
3D_PLANE 5
A3:
PRINT "plane 5 without scene "; ERROR_NUMBER
SCENE3D 10
ON_ERROR_GOTO A4
3D_CUBE 0.4, 1
A4:
PRINT "cube 0.4 "; ERROR_NUMBER
ON_ERROR_GOTO A5
3D_SPHERE 1, 0
A5:
PRINT "sphere radius 0 "; ERROR_NUMBER
REM The fourth argument is never read once the third fails.
ON_ERROR_GOTO A6
3D_BOX 1, 1, -1, 1/
A6:
PRINT "box height -1 "; ERROR_NUMBER
ON_ERROR_GOTO A7
3D_CYLINDER 1, 1, 1, 1/
A7:
PRINT "cylinder bad top "; ERROR_NUMBER
ON_ERROR_GOTO A8
3D_CUBE 1+, 1
A8:
PRINT "cube bad number "; ERROR_NUMBER
3D_CUBE 3, 1
ON_ERROR_GOTO A9
3D_CUBE 3, 2
A9:
PRINT "cube 3 twice "; ERROR_NUMBER
ON_ERROR_GOTO A10
3D_LINE 3, 0, 0, 0
A10:
PRINT "line on a cube "; ERROR_NUMBER
3D_LINE 4, 0, 0, 0
3D_LINE 4, 1, 1, 1
PRINT "objects "; NUMBER_3D_OBJECTS
REM Creation raises the bound; planes must stay within it.
3D_CUBE 40, 1
ON_ERROR_GOTO A11
3D_PLANE 41
A11:
PRINT "plane 41 "; ERROR_NUMBER
3D_PLANE 30
ON_ERROR_GOTO A12
3D_PLANE 30
A12:
PRINT "plane 30 twice "; ERROR_NUMBER
ON_ERROR_GOTO A13
3D_CUBE 2147483648, 1
A13:
PRINT "cube 2147483648 "; ERROR_NUMBER
3D_CUBE 2000000000, 1
3D_SPHERE 5, 1
3D_CONE 6, 1, 0.5
3D_TORUS 7, 1, 0.2
3D_CYLINDER 8, 1, 0.5, 0.2
3D_DODECAHEDRON 9
3D_TEAPOT 11
3D_MESH 12
3D_ACTOR 13
3D_BOX 14, 1, 2, 3
PRINT "objects "; NUMBER_3D_OBJECTS
ON_ERROR_GOTO A14
3D_PLANE 1999999999
A14:
PRINT "plane below the new bound ok, objects "; NUMBER_3D_OBJECTS
REM expect: cube without scene 80
REM expect: plane 99 without scene 76
REM expect: plane 5 without scene 80
REM expect: cube 0.4 76
REM expect: sphere radius 0 79
REM expect: box height -1 79
REM expect: cylinder bad top 29
REM expect: cube bad number 53
REM expect: cube 3 twice 82
REM expect: line on a cube 98
REM expect: objects 2
REM expect: plane 41 76
REM expect: plane 30 twice 82
REM expect: cube 2147483648 76
REM expect: objects 14
REM expect: plane below the new bound ok, objects 15
