REM libc: calling functions of the C library with DLL_CALL and ADR.
REM strlen reads a string's characters at its address; toupper changes one
REM character code at a time.
DIM WORDS$, LOUD$, I%, N%
WORDS$ = "Hello from ZOLTRAVEX"
DLL_ON "libc.so.6"
N% = DLL_CALL1("strlen", ADR(WORDS$))
PRINT "strlen says "; WORDS$; " has "; N%; " characters"
LOUD$ = ""
FOR I% = 1 TO N%
  LOUD$ = LOUD$ + CHR$(DLL_CALL1("toupper", ASC(MID$(WORDS$, I%, 1))))
NEXT I%
PRINT "toupper makes it "; LOUD$
DLL_OFF
END
