REM Deleting a scene, or its form, deletes its sprites and frees their
REM numbers; a deleted sprite target leaves no target until another scene.
LABEL E1, E2, E3
SCENE2D 1
SPRITE 1
SPRITE 2
FORM 5
COMMAND_TARGET_IS 5
SCENE2D 6
COMMAND_TARGET_IS 0
SPRITE_TARGET_IS 6
SPRITE 3
PRINT "sprites "; NUMBER_SPRITES
DELETE 5
PRINT "form deleted "; NUMBER_SPRITES
ON_ERROR_GOTO E1
SPRITE_HIDE 3
E1:
PRINT "its sprite: "; ERROR_NUMBER
ON_ERROR_GOTO E2
SPRITE 4
E2:
PRINT "no target: "; ERROR_NUMBER
SPRITE_TARGET_IS 1
DELETE 1
PRINT "scene deleted "; NUMBER_SPRITES
ON_ERROR_GOTO E3
SPRITE 1
E3:
PRINT "no target again: "; ERROR_NUMBER
SCENE2D 7
SPRITE 1
PRINT "new scene "; NUMBER_SPRITES
REM expect: sprites 3
REM expect: form deleted 2
REM expect: its sprite: 114
REM expect: no target: 90
REM expect: scene deleted 0
REM expect: no target again: 90
REM expect: new scene 1
