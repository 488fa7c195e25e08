REM Collision shapes of two unit cubes, each pair just touching and just apart
REM (both orders), then turned, holed, chained and unshaped objects.
LABEL SHAPE
DIM I, N, A$, B$, D, E, K$
SCENE3D 1
3D_CUBE 1, 1
3D_CUBE 2, 1
FOR I = 1 TO 15
  READ A$
  READ B$
  READ D
  READ E
  N = 1
  K$ = A$
  GOSUB SHAPE
  N = 2
  K$ = B$
  GOSUB SHAPE
  3D_X_POSITION 2, D
  PRINT A$; "-"; B$; " touching "; O3D_COLLISION(1, 2); O3D_COLLISION(2, 1);
  3D_X_POSITION 2, E
  PRINT ", apart "; O3D_COLLISION(1, 2); O3D_COLLISION(2, 1)
NEXT I
REM A box turned 45 degrees reaches farther than its unturned box.
3D_COLLISION_AS_CUBE 1
3D_COLLISION_AS_CUBE 2
3D_X_POSITION 2, 1.15
PRINT "unturned "; O3D_COLLISION(1, 2)
3D_Y_ROTATE 1, 45
PRINT "turned 45 "; O3D_COLLISION(1, 2)
3D_ROTATE 1, 0, 0, 0
REM An ellipsoid turns with its object, and a sphere grows with its scale.
3D_BOX 10, 4, 0.5, 0.5
3D_POSITION 10, 0, 0, 20
3D_SPHERE 11, 0.2
3D_POSITION 11, 0, 0, 21.5
3D_COLLISION_AS_ELLIPSOID 10
3D_COLLISION_AS_SPHERE 11
PRINT "long box along x "; O3D_COLLISION(10, 11);
3D_Y_ROTATE 10, 90
PRINT ", along z "; O3D_COLLISION(10, 11)
3D_Y_ROTATE 10, 0
3D_X_POSITION 11, 1
3D_COLLISION_AS_SPHERE 10
3D_Y_POSITION 11, 2.5
PRINT "sphere "; O3D_COLLISION(10, 11);
3D_SCALE 10, 1.5, 1.5, 1.5
PRINT ", scaled "; O3D_COLLISION(10, 11)
REM A small sphere in the hole of a torus: inside its bounding sphere, off its faces.
3D_TORUS 3, 1, 0.25
3D_SPHERE 4, 0.2
3D_COLLISION_AS_SPHERE 3
3D_COLLISION_AS_SPHERE 4
PRINT "in the hole, spheres "; O3D_COLLISION(3, 4);
3D_COLLISION_AS_FACES 3
3D_COLLISION_AS_FACES 4
PRINT ", faces "; O3D_COLLISION(3, 4)
3D_X_POSITION 4, 1.2
PRINT "in the ring, faces "; O3D_COLLISION(3, 4)
REM A child moves with its father.
3D_CUBE 5, 1
3D_POSITION 5, 10, 0, 0
3D_CUBE 6, 0.5
3D_CHAIN 6, 5
3D_CUBE 7, 0.5
3D_POSITION 7, 10, 0, 3
3D_COLLISION_AS_CUBE 6
3D_COLLISION_AS_CUBE 7
PRINT "child before "; O3D_COLLISION(6, 7);
3D_Z_POSITION 5, 3
PRINT ", after its father moved "; O3D_COLLISION(6, 7)
REM Without geometry a mesh is its position; a flat line's box or ellipsoid
REM reaches no farther than the line.
3D_MESH 12
3D_POSITION 12, 0, 30, 0
3D_COLLISION_AS_ELLIPSOID 12
3D_CUBE 13, 1
3D_POSITION 13, 0, 31, 0
3D_COLLISION_AS_CUBE 13
PRINT "empty mesh "; O3D_COLLISION(12, 13);
3D_Y_POSITION 12, 30.5
PRINT O3D_COLLISION(12, 13)
3D_LINE 14, 0, 0, 0
3D_LINE 14, 2, 0, 0
3D_POSITION 14, -1, 32, 0
3D_COLLISION_AS_ELLIPSOID 14
PRINT "line "; O3D_COLLISION(14, 13);
3D_Y_POSITION 14, 31.5
PRINT O3D_COLLISION(14, 13)
REM No shape, or another scene: never.
3D_CUBE 8, 1
PRINT "no shape "; O3D_COLLISION(1, 8); O3D_COLLISION(8, 8)
SCENE3D 2
3D_TARGET_IS 2
3D_CUBE 9, 1
3D_COLLISION_AS_CUBE 9
PRINT "other scene "; O3D_COLLISION(1, 9)
END
SHAPE:
IF K$ = "point" THEN 3D_COLLISION_AS_POINT N
IF K$ = "sphere" THEN 3D_COLLISION_AS_SPHERE N
IF K$ = "ellipsoid" THEN 3D_COLLISION_AS_ELLIPSOID N
IF K$ = "box" THEN 3D_COLLISION_AS_CUBE N
IF K$ = "faces" THEN 3D_COLLISION_AS_FACES N
RETURN
DATA "point", "point", 0, 0.01
DATA "point", "sphere", 0.8660254, 0.88
DATA "point", "ellipsoid", 0.5, 0.51
DATA "point", "box", 0.5, 0.51
DATA "point", "faces", 0.5, 0.51
DATA "sphere", "sphere", 1.7320508, 1.75
DATA "sphere", "ellipsoid", 1.3660254, 1.38
DATA "sphere", "box", 1.3660254, 1.38
DATA "sphere", "faces", 1.3660254, 1.38
DATA "ellipsoid", "ellipsoid", 1, 1.01
DATA "ellipsoid", "box", 1, 1.01
DATA "ellipsoid", "faces", 1, 1.01
DATA "box", "box", 1, 1.01
DATA "box", "faces", 1, 1.01
DATA "faces", "faces", 1, 1.01
REM expect: point-point touching 11, apart 00
REM expect: point-sphere touching 11, apart 00
REM expect: point-ellipsoid touching 11, apart 00
REM expect: point-box touching 11, apart 00
REM expect: point-faces touching 11, apart 00
REM expect: sphere-sphere touching 11, apart 00
REM expect: sphere-ellipsoid touching 11, apart 00
REM expect: sphere-box touching 11, apart 00
REM expect: sphere-faces touching 11, apart 00
REM expect: ellipsoid-ellipsoid touching 11, apart 00
REM expect: ellipsoid-box touching 11, apart 00
REM expect: ellipsoid-faces touching 11, apart 00
REM expect: box-box touching 11, apart 00
REM expect: box-faces touching 11, apart 00
REM expect: faces-faces touching 11, apart 00
REM expect: unturned 0
REM expect: turned 45 1
REM expect: long box along x 0, along z 1
REM expect: sphere 0, scaled 1
REM expect: in the hole, spheres 1, faces 0
REM expect: in the ring, faces 1
REM expect: child before 0, after its father moved 1
REM expect: empty mesh 01
REM expect: line 01
REM expect: no shape 00
REM expect: other scene 0
