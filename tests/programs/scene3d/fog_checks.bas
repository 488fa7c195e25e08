REM Fog statements: their arguments are read before the missing scene is noticed.
LABEL A1, A2, A3, A4, A5, A6, A7, A8
ON_ERROR_GOTO A1
FOG_ON
A1:
PRINT "fog on without scene "; ERROR_NUMBER
ON_ERROR_GOTO A2
FOG_COLOR 1, 2, 256
A2:
PRINT "colour 256 without scene "; ERROR_NUMBER
ON_ERROR_GOTO A3
FOG_COLOR 1, 2, 3
A3:
PRINT "colour without scene "; ERROR_NUMBER
ON_ERROR_GOTO A4
FOG_DISTANCE_MIN 0
A4:
PRINT "distance 0 without scene "; ERROR_NUMBER
SCENE3D 1
ON_ERROR_GOTO A5
FOG_COLOR 1, 2+, 3
A5:
PRINT "bad colour "; ERROR_NUMBER
ON_ERROR_GOTO A6
FOG_COLOR -1, 2, 3
A6:
PRINT "colour -1 "; ERROR_NUMBER
ON_ERROR_GOTO A7
FOG_DISTANCE_MAX -5
A7:
PRINT "distance -5 "; ERROR_NUMBER
ON_ERROR_GOTO A8
FOG_DISTANCE_MIN 2*
A8:
PRINT "bad distance "; ERROR_NUMBER
OFF_ERROR_GOTO
REM Equal distances, and the statements in any order, work.
FOG_OFF
FOG_ON
FOG_COLOR 10, 20, 30
FOG_DISTANCE_MIN 5
FOG_DISTANCE_MAX 5
FOG_OFF
PRINT "done"
REM expect: fog on without scene 81
REM expect: colour 256 without scene 75
REM expect: colour without scene 81
REM expect: distance 0 without scene 79
REM expect: bad colour 29
REM expect: colour -1 75
REM expect: distance -5 79
REM expect: bad distance 29
REM expect: done
