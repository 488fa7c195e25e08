REM 3D texts and sky boxes: creation and the checks of their statements, in order.
LABEL A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15
ON_ERROR_GOTO A1
3D_TEXT 1, "hello"
A1:
PRINT "text without scene "; ERROR_NUMBER
ON_ERROR_GOTO A2
3D_SKYBOX 30
A2:
PRINT "sky box 30 without scene "; ERROR_NUMBER
ON_ERROR_GOTO A3
3D_SKYBOX 3
A3:
PRINT "sky box 3 without scene "; ERROR_NUMBER
SCENE3D 1
ON_ERROR_GOTO A4
3D_TEXT 40, "a" +
A4:
PRINT "bad text "; ERROR_NUMBER
3D_TEXT 1, "hello " + CHR$(233)
3D_TEXT 2, ""
3D_SKYBOX 3
3D_CUBE 4, 1
ON_ERROR_GOTO A5
3D_TEXT 1, "again"
A5:
PRINT "text 1 twice "; ERROR_NUMBER
ON_ERROR_GOTO A6
3D_SKYBOX 41
A6:
PRINT "sky box above the bound "; ERROR_NUMBER
PRINT "objects "; NUMBER_3D_OBJECTS
3D_TEXT_CHANGE 1, "changed"
3D_TEXT_CHANGE 2, "now filled"
REM 3D_TEXT_CHANGE: range, text, existence, kind.
ON_ERROR_GOTO A7
3D_TEXT_CHANGE 41, 5
A7:
PRINT "change out of range "; ERROR_NUMBER
ON_ERROR_GOTO A8
3D_TEXT_CHANGE 9, "a" +
A8:
PRINT "change to a bad text "; ERROR_NUMBER
ON_ERROR_GOTO A9
3D_TEXT_CHANGE 9, "x"
A9:
PRINT "change a free number "; ERROR_NUMBER
ON_ERROR_GOTO A10
3D_TEXT_CHANGE 4, "x"
A10:
PRINT "change a cube "; ERROR_NUMBER
REM Faces: range, existence, name, extension, kind, then the picture.
ON_ERROR_GOTO A11
3D_LOAD_TEXTURE_TOP 9, 5
A11:
PRINT "face of a free number "; ERROR_NUMBER
ON_ERROR_GOTO A12
3D_LOAD_TEXTURE_BOTTOM 4, "a" +
A12:
PRINT "bad face name "; ERROR_NUMBER
ON_ERROR_GOTO A13
3D_LOAD_TEXTURE_LEFT 4, "sky.gif"
A13:
PRINT "face of a gif on a cube "; ERROR_NUMBER
ON_ERROR_GOTO A14
3D_LOAD_TEXTURE_RIGHT 4, "sky.bmp"
A14:
PRINT "face on a cube "; ERROR_NUMBER
ON_ERROR_GOTO A15
3D_LOAD_TEXTURE_FRONT 3, "missing.Jpg"
A15:
PRINT "missing picture "; ERROR_NUMBER
3D_DELETE 3
3D_DELETE 1
PRINT "objects "; NUMBER_3D_OBJECTS
OFF_ERROR_GOTO
3D_LOAD_TEXTURE_BACK 4, "Sky.Gif"
REM expect: text without scene 80
REM expect: sky box 30 without scene 76
REM expect: sky box 3 without scene 80
REM expect: bad text 52
REM expect: text 1 twice 82
REM expect: sky box above the bound 76
REM expect: objects 4
REM expect: change out of range 76
REM expect: change to a bad text 52
REM expect: change a free number 92
REM expect: change a cube 98
REM expect: face of a free number 92
REM expect: bad face name 52
REM expect: face of a gif on a cube 128
REM expect: face on a cube 98
REM expect: missing picture 99
REM expect: objects 2
REM error: (128) Not Correct File Format : Sky.Gif. Line : 77
