REM Placing, turning, scaling, moving and pointing 3D objects, read back.
LABEL SHOW, ANGLES
DIM N
SCENE3D 1
3D_CUBE 1, 1
REM Values are kept in single precision.
3D_X_POSITION 1, 0.1
PRINT O3D_X_POSITION(1)
3D_POSITION 1, 1, 2, 3
3D_Y_POSITION 1, -2
PRINT O3D_X_POSITION(1); " "; O3D_Y_POSITION(1); " "; O3D_Z_POSITION(1)
3D_ROTATE 1, 10, 20, 30
3D_Y_ROTATE 1, -45
3D_Z_ROTATE 1, 400
PRINT O3D_X_ROTATE(1); " "; O3D_Y_ROTATE(1); " "; O3D_Z_ROTATE(1)
3D_SCALE 1, 2, 3, 4
3D_X_SCALE 1, 0.5
3D_Z_SCALE 1, 8
PRINT O3D_X_SCALE(1); " "; O3D_Y_SCALE(1); " "; O3D_Z_SCALE(1)
REM A new object faces +Z; turned 90 degrees it faces +X; pitched 90, -Y.
3D_CUBE 2, 1
3D_MOVE 2, 2
N = 2
GOSUB SHOW
3D_Y_ROTATE 2, 90
3D_MOVE 2, 1
GOSUB SHOW
3D_ROTATE 2, 90, 0, 0
3D_MOVE 2, 1
GOSUB SHOW
REM Pointed at an object 13 away, 13 steps reach it.
3D_CUBE 4, 1
3D_SPHERE 5, 0.5
3D_POSITION 5, 3, 4, 12
3D_Z_ROTATE 4, 30
3D_POINT_OBJECT 4, 5
N = 4
GOSUB ANGLES
3D_MOVE 4, 13
GOSUB SHOW
REM A chained object points in world space and moves in its father's.
3D_CUBE 6, 1
3D_POSITION 6, 1, 0, 0
3D_Y_ROTATE 6, 90
3D_CUBE 7, 0.5
3D_CHAIN 7, 6
3D_POSITION 7, 0, 0, 2
3D_SPHERE 8, 0.1
3D_POSITION 8, 3, 5, 0
3D_COLLISION_AS_POINT 7
3D_COLLISION_AS_POINT 8
PRINT "apart "; O3D_COLLISION(7, 8)
3D_POINT_OBJECT 7, 8
3D_MOVE 7, 5
N = 7
GOSUB SHOW
PRINT "reached "; O3D_COLLISION(7, 8)
REM Straight up, and on the target itself: still a valid orientation.
3D_CUBE 9, 1
3D_CUBE 10, 1
3D_POSITION 10, 0, 5, 0
3D_POINT_OBJECT 9, 10
3D_MOVE 9, 5
N = 9
GOSUB SHOW
PRINT "pitch "; INT(O3D_X_ROTATE(9) + 0.5)
3D_POINT_OBJECT 9, 10
GOSUB SHOW
PRINT "pitch "; INT(O3D_X_ROTATE(9) + 0.5)
REM Beyond single precision: the largest single value, still read back.
3D_X_POSITION 9, -POWER(10, 300)
3D_Y_ROTATE 9, POWER(10, 300)
PRINT O3D_X_POSITION(9); " "; O3D_Y_ROTATE(9)
END
SHOW:
PRINT N; ": "; INT(O3D_X_POSITION(N) * 1000 + 0.5) / 1000; " "; INT(O3D_Y_POSITION(N) * 1000 + 0.5) / 1000; " "; INT(O3D_Z_POSITION(N) * 1000 + 0.5) / 1000
RETURN
ANGLES:
PRINT N; " angles "; INT(O3D_X_ROTATE(N) * 100 + 0.5) / 100; " "; INT(O3D_Y_ROTATE(N) * 100 + 0.5) / 100; " "; INT(O3D_Z_ROTATE(N) * 100 + 0.5) / 100
RETURN
REM expect: 0.100000001490116
REM expect: 1 -2 3
REM expect: 10 -45 400
REM expect: 0.5 3 8
REM expect: 2: 0 0 2
REM expect: 2: 1 0 2
REM expect: 2: 1 -1 2
REM expect: 4 angles -17.92 14.04 29.39
REM expect: 4: 3 4 12
REM expect: apart 0
REM expect: 7: 0 5 2
REM expect: reached 1
REM expect: 9: 0 5 0
REM expect: pitch -90
REM expect: 9: 0 5 0
REM expect: pitch -90
REM expect: -3.40282346638529E38 3.40282346638529E38
