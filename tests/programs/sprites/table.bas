REM Sprites take the size of their image; scaling picks pixels from the
REM current image; hiding keeps a sprite in the table; deleting frees it.
SCENE2D 1
PICTURE 2
2D_TARGET_IS 2
2D_FILL_COLOR 255, 255, 255
2D_RECTANGLE 0, 0, 40, 30
IMAGE 3
2D_IMAGE_COPY 3, 0, 0, 40, 30
SPRITE 1
PRINT "new "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1); " "; SPRITE_X_POSITION(1); " "; SPRITE_Y_POSITION(1)
SPRITE_IMAGE_LOAD 1, 3
PRINT "loaded "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1)
SPRITE_SCALE 1, 0.5, 0.5
PRINT "halved "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1)
SPRITE_X_SCALE 1, 3
SPRITE_Y_SCALE 1, 2
PRINT "scaled on each axis "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1)
SPRITE_SCALE 1, 100000, 100000
PRINT "largest "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1)
SPRITE_SCALE 1, 0.0001, 0.0001
PRINT "vanished "; SPRITE_WIDTH(1); " "; SPRITE_HEIGHT(1)
SPRITE_X_POSITION 1, 30
SPRITE_Y_POSITION 1, -40
PRINT "moved "; SPRITE_X_POSITION(1); " "; SPRITE_Y_POSITION(1)
SPRITE 2
SPRITE_HIDE 2
PRINT "hidden "; NUMBER_SPRITES
SPRITE_SHOW 2
SPRITE_DELETE 2
PRINT "deleted "; NUMBER_SPRITES
SPRITE 2
PRINT "again "; NUMBER_SPRITES
REM expect: new 60 60 0 0
REM expect: loaded 40 30
REM expect: halved 20 15
REM expect: scaled on each axis 60 30
REM expect: largest 4096 4096
REM expect: vanished 0 0
REM expect: moved 30 -40
REM expect: hidden 2
REM expect: deleted 1
REM expect: again 2
