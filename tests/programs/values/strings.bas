REM String functions on Latin-1 texts.
DIM S$
S$ = "Hello, World"
PRINT LEFT$(S$, 5); "|"; RIGHT$(S$, 5); "|"; MID$(S$, 8, 3)
PRINT LEN(S$); " "; INSTR(S$, "World"); " "; UPPER$(S$)
PRINT ASC("A"); CHR$(66); STR$(3.5); VAL("12")+1
REM expect: Hello|World|Wor
REM expect: 12 8 HELLO, WORLD
REM expect: 65B3.513
