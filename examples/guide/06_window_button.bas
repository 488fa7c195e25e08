REM A window with a button: each click counts.
LABEL CLICKED_IT
DIM CLICKS%
CAPTION 0, "Click counter"
WIDTH 0, 300
HEIGHT 0, 150
BUTTON 1
CAPTION 1, "Click me"
LEFT 1, 100
TOP 1, 40
ALPHA 2
CAPTION 2, "No clicks yet"
LEFT 2, 100
TOP 2, 80
WIDTH 2, 150
ON_CLICK 1, CLICKED_IT
PRINT "Ready: click the button."
END

CLICKED_IT:
CLICKS% = CLICKS% + 1
CAPTION 2, STR$(CLICKS%) + " clicks"
RETURN
REM expect: Ready: click the button.
