REM INPUT reads a typed line; what is typed is echoed.
DIM NAME$, N%
INPUT NAME$
INPUT N%
PRINT "Hello "; NAME$; N% * 2
REM input: Ada
REM input: 21
REM expect: Ada
REM expect: 21
REM expect: Hello Ada42
