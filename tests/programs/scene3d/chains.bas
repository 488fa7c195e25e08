REM Chains between 3D objects: errors in their order, and links that never dangle.
LABEL A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11
SCENE3D 1
3D_CUBE 1, 1
3D_SPHERE 2, 0.5
3D_CONE 3, 1, 0.5
3D_CHAIN 2, 1
ON_ERROR_GOTO A1
3D_DELETE 1
A1:
PRINT "delete a father "; ERROR_NUMBER
ON_ERROR_GOTO A2
3D_CHAIN 2, 3
A2:
PRINT "chain twice "; ERROR_NUMBER
ON_ERROR_GOTO A3
3D_CHAIN_BREAK 2, 3
A3:
PRINT "break with another father "; ERROR_NUMBER
ON_ERROR_GOTO A4
3D_CHAIN 1, 1
A4:
PRINT "chain to itself "; ERROR_NUMBER
REM 1 carries 2: chaining 1 under 2 would close a loop.
ON_ERROR_GOTO A5
3D_CHAIN 1, 2
A5:
PRINT "chain in a loop "; ERROR_NUMBER
ON_ERROR_GOTO A6
3D_CHAIN 2, 26
A6:
PRINT "father out of range "; ERROR_NUMBER
ON_ERROR_GOTO A7
3D_CHAIN 2, 4
A7:
PRINT "father not created "; ERROR_NUMBER
ON_ERROR_GOTO A8
3D_CHAIN_BREAK 3, 3
A8:
PRINT "break from itself "; ERROR_NUMBER
3D_CHAIN_BREAK 2, 1
3D_DELETE 1
PRINT "after the break "; NUMBER_3D_OBJECTS
REM Deleting a chained child frees its father.
3D_CUBE 1, 1
3D_CHAIN 2, 1
3D_DELETE 2
3D_DELETE 1
PRINT "child then father "; NUMBER_3D_OBJECTS
REM A reused number starts unchained and childless.
3D_CUBE 1, 1
3D_CUBE 2, 1
3D_CHAIN 2, 1
3D_DELETE_ALL
PRINT "delete all "; NUMBER_3D_OBJECTS
3D_CUBE 1, 1
3D_CUBE 2, 1
3D_CHAIN 2, 1
3D_DELETE 2
3D_CUBE 2, 1
3D_CHAIN 2, 1
3D_CHAIN_BREAK 2, 1
3D_DELETE 1
ON_ERROR_GOTO A9
3D_CHAIN_BREAK 2, 1
A9:
PRINT "reused number "; ERROR_NUMBER; " "; NUMBER_3D_OBJECTS
ON_ERROR_GOTO A10
3D_DELETE 0
A10:
PRINT "delete 0 "; ERROR_NUMBER
ON_ERROR_GOTO A11
3D_DELETE 7
A11:
PRINT "delete 7 "; ERROR_NUMBER
REM expect: delete a father 104
REM expect: chain twice 101
REM expect: break with another father 124
REM expect: chain to itself 100
REM expect: chain in a loop 100
REM expect: father out of range 76
REM expect: father not created 92
REM expect: break from itself 100
REM expect: after the break 2
REM expect: child then father 1
REM expect: delete all 0
REM expect: reused number 92 1
REM expect: delete 0 76
REM expect: delete 7 92
