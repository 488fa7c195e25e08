REM FILE_WRITEBUF writes its text as the program wrote it, like FILE_WRITE.
DIM S$, R$
S$ = "Ab"
FILE_OPEN_WRITE 1, "w.txt"
FILE_WRITEBUF 1, "MiXeD", 7
file_writebuf 1, s$ + "c", 4
FILE_WRITEBUF 1, LEFT$("xYz", 2), 2
FILE_WRITE 1, "End"
FILE_CLOSE 1
FILE_OPEN_READ 1, "w.txt"
FILE_READBUF 1, R$, 100
PRINT "["; R$; "]"
REM expect: [MiXeD  Abc xYEnd]
