REM Statements on existing 3D objects: errors in their order.
LABEL A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20
LABEL A21, A22, A23, A24, A25, A26, A27
REM No scene: 81 once the values are read, before the object is looked for.
ON_ERROR_GOTO A1
3D_POSITION 1, 0, 0, 0
A1:
PRINT "position without scene "; ERROR_NUMBER
SCENE3D 1
3D_CUBE 1, 1
3D_LINE 2, 0, 0, 0
3D_PLANE 3
ON_ERROR_GOTO A2
3D_POSITION 0, 0, 0, 0
A2:
PRINT "position 0 "; ERROR_NUMBER
ON_ERROR_GOTO A3
3D_X_POSITION 25.6, 0
A3:
PRINT "position 25.6 "; ERROR_NUMBER
ON_ERROR_GOTO A4
3D_ROTATE 5, 0, 1+, 0
A4:
PRINT "bad turn before existence "; ERROR_NUMBER
ON_ERROR_GOTO A5
3D_MOVE 5, 1
A5:
PRINT "move a free number "; ERROR_NUMBER
ON_ERROR_GOTO A6
3D_SCALE 1, 1, 0, 1/
A6:
PRINT "scale y 0 "; ERROR_NUMBER
ON_ERROR_GOTO A7
3D_Z_SCALE 1, -2
A7:
PRINT "scale z -2 "; ERROR_NUMBER
ON_ERROR_GOTO A8
3D_COLOR 5, 0, 256, 0
A8:
PRINT "colour 256 before existence "; ERROR_NUMBER
ON_ERROR_GOTO A9
3D_COLOR 5, 0, 255, 0
A9:
PRINT "colour of a free number "; ERROR_NUMBER
ON_ERROR_GOTO A10
3D_TRANSPARENT 1, -1
A10:
PRINT "transparent -1 "; ERROR_NUMBER
ON_ERROR_GOTO A11
3D_LINE_WIDTH 5, 0
A11:
PRINT "line width 0 "; ERROR_NUMBER
ON_ERROR_GOTO A12
3D_LINE_WIDTH 2, 201
A12:
PRINT "line width 201 "; ERROR_NUMBER
3D_LINE_WIDTH 2, 200
ON_ERROR_GOTO A13
3D_LINE_WIDTH 1, 5
A13:
PRINT "line width of a cube "; ERROR_NUMBER
ON_ERROR_GOTO A14
3D_U_TILE 1, 2
A14:
PRINT "tiles of a cube "; ERROR_NUMBER
ON_ERROR_GOTO A15
3D_V_TILE 3, 0
A15:
PRINT "tiles 0 "; ERROR_NUMBER
3D_U_TILE 3, 2.6
ON_ERROR_GOTO A16
3D_LOAD_TEXTURE 5, "wall.gif"
A16:
PRINT "texture of a free number "; ERROR_NUMBER
ON_ERROR_GOTO A17
3D_LOAD_TEXTURE 1, "wall.gif"
A17:
PRINT "texture gif "; ERROR_NUMBER
ON_ERROR_GOTO A18
3D_LOAD_TEXTURE 1, "missing.bmp"
A18:
PRINT "missing picture "; ERROR_NUMBER
ON_ERROR_GOTO A19
3D_LOAD_TEXTURE 1, "a" +
A19:
PRINT "texture name not a text "; ERROR_NUMBER
ON_ERROR_GOTO A20
3D_IMAGE_TEXTURE 1, 0
A20:
PRINT "texture of FORM0 "; ERROR_NUMBER
ON_ERROR_GOTO A21
3D_IMAGE_TEXTURE 1, 9
A21:
PRINT "texture of no object "; ERROR_NUMBER
ON_ERROR_GOTO A22
3D_POINT_OBJECT 1, 1
A22:
PRINT "point at itself "; ERROR_NUMBER
ON_ERROR_GOTO A23
3D_POINT_OBJECT 1, 26
A23:
PRINT "point at 26 "; ERROR_NUMBER
ON_ERROR_GOTO A24
3D_POINT_OBJECT 5, 1
A24:
PRINT "point a free number "; ERROR_NUMBER
ON_ERROR_GOTO A25
3D_COLLISION_AS_CUBE 5
A25:
PRINT "shape of a free number "; ERROR_NUMBER
ON_ERROR_GOTO A26
PRINT O3D_X_POSITION(26)
A26:
PRINT "read 26 "; ERROR_NUMBER
ON_ERROR_GOTO A27
PRINT O3D_COLLISION(1, 5)
A27:
PRINT "collision with a free number "; ERROR_NUMBER
REM Planes are placed but not moved, shown or hidden; lines take no texture.
3D_POSITION 3, 1, 2, 3
3D_MOVE 3, 10
3D_HIDE 3
3D_COLLISION_AS_SPHERE 3
3D_TRANSPARENT 3, 100
PRINT "plane "; O3D_X_POSITION(3); " "; O3D_Y_POSITION(3); " "; O3D_Z_POSITION(3)
3D_COLOR 2, 255, 0, 0
3D_TRANSPARENT 2, 255
PRINT "done"
REM expect: position without scene 81
REM expect: position 0 76
REM expect: position 25.6 76
REM expect: bad turn before existence 29
REM expect: move a free number 92
REM expect: scale y 0 79
REM expect: scale z -2 79
REM expect: colour 256 before existence 75
REM expect: colour of a free number 92
REM expect: transparent -1 75
REM expect: line width 0 121
REM expect: line width 201 121
REM expect: line width of a cube 98
REM expect: tiles of a cube 98
REM expect: tiles 0 79
REM expect: texture of a free number 92
REM expect: texture gif 128
REM expect: missing picture 99
REM expect: texture name not a text 52
REM expect: texture of FORM0 50
REM expect: texture of no object 51
REM expect: point at itself 123
REM expect: point at 26 76
REM expect: point a free number 92
REM expect: shape of a free number 92
REM expect: read 26 29
REM expect: collision with a free number 29
REM expect: plane 1 2 3
REM expect: done
