REM Asks two questions and answers with what it was told.
DIM NAME$, YEAR%
INPUT "What is your name? "; NAME$
INPUT "In which year were you born? "; YEAR%
PRINT "Hello "; NAME$; ", in 2030 you will be "; 2030 - YEAR%; "."
END
REM input: Ada
REM input: 1990
REM expect: What is your name? Ada
REM expect: In which year were you born? 1990
REM expect: Hello Ada, in 2030 you will be 40.
