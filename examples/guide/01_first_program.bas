REM My first program: it greets and counts.
PRINT "Hello!"
PRINT "Two and two make "; 2 + 2
END
REM expect: Hello!
REM expect: Two and two make 4
