// Text files, binary files and the file system, through the real binary in a
// temporary directory.
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// Text and binary slots are numbered apart, so slot 1 holds a text file and a binary file at once
// and the two FILE_EXISTS values sum to 2. A name may be open once per family: t.txt opens for
// binary writing on slot 2 while a text slot has it, but not again on binary slot 3. Numbers run
// from 1 to a bound that starts at 5 and rises to the highest number opened, 7 here. Closing 8 is
// therefore out of range, while closing a free 3 is only undefined.
TEST(Files, TextFileSlots)
{
    // Each case gives a name, a program, its expected output and error text, and its exit code. A
    // failed FILE_OPEN_READ leaves the slot free for the next open. Names are matched with their
    // case, so MIXED.TXT is not found.
    expectPrograms({
        {"text and binary file on one number",
         "FILE_OPEN_WRITE 1,\"t.txt\"\nFILEBIN_OPEN_WRITE 1,\"b.bin\"\nFILE_WRITE 1,\"x\"\n"
         "FILEBIN_WRITE 1,65\nFILE_CLOSE 1\nFILEBIN_CLOSE 1\nPRINT FILE_EXISTS(\"t.txt\")+FILE_EXISTS(\"b.bin\")",
         "2\n", "", 0},
        {"same name on two text slots",
         "FILE_OPEN_WRITE 1,\"t.txt\"\nFILE_OPEN_READ 2,\"t.txt\"", "", "(122) FILE Already Used. Line : 2\n", 1},
        {"slot already in use",
         "FILE_OPEN_WRITE 1,\"a.txt\"\nFILE_OPEN_WRITE 1,\"b.txt\"", "", "(122) FILE Already Used. Line : 2\n", 1},
        {"the binary family has its own names",
         "FILE_OPEN_WRITE 1,\"t.txt\"\nFILEBIN_OPEN_WRITE 2,\"t.txt\"\nFILEBIN_OPEN_READ 3,\"t.txt\"", "",
         "(122) FILE Already Used. Line : 3\n", 1},
        {"open raises the bound to 7, not 8",
         "FILE_OPEN_WRITE 7,\"a.txt\"\nFILE_CLOSE 7\nFILE_CLOSE 8", "", "(78) FILE Number Out Of Range. Line : 3\n", 1},
        {"bound starts at 5", "FILE_CLOSE 6", "", "(78) FILE Number Out Of Range. Line : 1\n", 1},
        {"number 0 cannot be opened", "FILE_OPEN_WRITE 0,\"a.txt\"", "", "(78) FILE Number Out Of Range. Line : 1\n", 1},
        {"closing a free slot", "FILE_CLOSE 3", "", "(108) FILE Number Not Defined. Line : 1\n", 1},
        {"file number not an expression", "FILE_CLOSE 1+", "", "(55) Not Correct Expression in FILE Number : . Line : 1\n", 1},
        {"reading a missing file leaves the slot free",
         "LABEL E\nON_ERROR_GOTO E\nFILE_OPEN_READ 1,\"missing.txt\"\nE:\nPRINT ERROR_NUMBER\n"
         "FILE_OPEN_WRITE 1,\"new.txt\"\nPRINT \"open\"", "93\nopen\n", "", 0},
        {"writing to a file opened for reading",
         "FILE_OPEN_WRITE 1,\"a.txt\"\nFILE_CLOSE 1\nFILE_OPEN_READ 1,\"a.txt\"\nFILE_WRITE 1,\"x\"", "",
         "(109) FILE Number Not Used For Writing. Line : 4\n", 1},
        {"reading a file opened for writing",
         "DIM A$\nFILE_OPEN_WRITE 1,\"a.txt\"\nFILE_READ 1,A$", "", "(103) FILE Number Not Used For Reading. Line : 3\n", 1},
        {"reading into an undeclared variable",
         "FILE_OPEN_WRITE 1,\"a.txt\"\nFILE_CLOSE 1\nFILE_OPEN_READ 1,\"a.txt\"\nFILE_READ 1,Q$", "",
         "(28) Not Defined Variable (DIM). Line : 4\n", 1},
        {"names keep their letter case",
         "DIM A$\nFILE_OPEN_WRITE 1,\"Mixed.txt\"\nFILE_WRITELN 1,\"ok\"\nFILE_CLOSE 1\n"
         "PRINT FILE_EXISTS(\"MIXED.TXT\")\nFILE_OPEN_READ 1,\"Mixed.txt\"\nFILE_READLN 1,A$\nPRINT A$",
         "0\nok\n", "", 0},
    });
}

TEST(Files, ReadingText)
{
    const std::string write =
        "DIM A$\nDIM N%\nDIM R\nFILE_OPEN_WRITE 1,\"t.txt\"\nFILE_WRITELN 1,\"first line\"\n"
        "FILE_WRITELN 1,\"42\"\nFILE_WRITE 1,\"2.5\"\nFILE_CLOSE 1\nFILE_OPEN_READ 1,\"t.txt\"\n";
    // FILE_READ returns the rest of the current line and stays on it, so the second read is empty.
    // READLN then moves on, and 42 and 2.5 parse as numbers. READBUF of 13 takes "first line", CR,
    // LF and "4", which leaves "2\r\n2.5" for the next read, after which FILE_EOF is 1. A file
    // open for writing gives 1 from FILE_EOF, and 0 once it is reopened for reading with text
    // left.
    expectPrograms({
        {"READ twice stays on the line, READLN moves on",
         write + "FILE_READ 1,A$\nPRINT \"[\"+A$+\"]\"\nFILE_READ 1,A$\nPRINT \"[\"+A$+\"]\"\n"
                 "FILE_READLN 1,A$\nFILE_READLN 1,N%\nPRINT N%+1\nFILE_READ 1,R\nPRINT R*2\nPRINT FILE_EOF(1)",
         "[first line]\n[]\n43\n5\n1\n", "", 0},
        {"READBUF takes line ends as characters",
         write + "FILE_READBUF 1,A$,13\nPRINT LEN(A$)\nPRINT ASC(MID$(A$,11,1));ASC(MID$(A$,12,1))\n"
                 "PRINT FILE_EOF(1)\nFILE_READBUF 1,A$,100\nPRINT A$\nPRINT FILE_EOF(1)",
         "13\n1310\n0\n2\r\n2.5\n1\n", "", 0},
        {"READBUF into a number", write + "FILE_READBUF 1,N%,2", "", "(117) Only Chain Variable Can Be Used. Line : 10\n", 1},
        {"READBUF of zero characters", write + "FILE_READBUF 1,A$,0", "", "(79) Zero or Negative Value. Line : 10\n", 1},
        {"a text that is no number", write + "FILE_READLN 1,N%", "", "(48) Not Correct Expression. Line : 10\n", 1},
        {"a file being written is at its end",
         "FILE_OPEN_WRITE 2,\"w.txt\"\nFILE_WRITE 2,\"a\"\nPRINT FILE_EOF(2)\nFILE_WRITE 2,\"b\"\nFILE_CLOSE 2\n"
         "FILE_OPEN_READ 2,\"w.txt\"\nPRINT FILE_EOF(2)", "1\n0\n", "", 0},
        {"FILE_EOF of a free slot", "PRINT FILE_EOF(2)", "",
         "(29) Not Correct Arithmetic Expression : FILE Number Not Defined. Line : 1\n", 1},
    });
}

TEST(Files, WriteBufPadsAndCuts)
{
    ProgramDir dir;
    RunResult r = dir.runProgram(
        "FILE_OPEN_WRITE 1,\"w.txt\"\nFILE_WRITEBUF 1,\"ABC\",5\nFILE_WRITEBUF 1,\"ABC\",2\n"
        "FILE_WRITELN 1,\"\"\nFILE_CLOSE 1\nFILE_OPEN_APPEND 1,\"w.txt\"\nFILE_WRITE 1,\"end\"\n"
        "FILE_WRITEBUF 1,\"x\",0");
    EXPECT_EQ(r.err, "(79) Zero or Negative Value. Line : 8\n");
    EXPECT_EQ(dir.read("w.txt"), "ABC  AB\r\nend");
}

TEST(Files, BinaryFiles)
{
    const std::string tenBytes =
        "DIM I%\nDIM V%\nFILEBIN_OPEN_WRITE 1,\"b.bin\"\nFOR I%=1 TO 10\nFILEBIN_WRITE 1,I%\nNEXT I%\nFILEBIN_CLOSE 1\n";
    // Reopening for writing overwrites from the start and keeps all ten bytes. 255.4 is stored as
    // 255, and the third byte still reads 3, which leaves the position at 3. Position 9 reads the
    // tenth byte, and a read past the end leaves V% at 10. FILEBIN_SIZE(6) lies past the starting
    // bound of 5.
    expectPrograms({
        {"write in place keeps the size",
         tenBytes + "FILEBIN_OPEN_WRITE 1,\"b.bin\"\nFILEBIN_WRITE 1,200\nFILEBIN_WRITE 1,255.4\nFILEBIN_CLOSE 1\n"
                    "FILEBIN_OPEN_READ 1,\"b.bin\"\nPRINT FILEBIN_SIZE(1)\nFILEBIN_READ 1,V%\nPRINT V%\n"
                    "FILEBIN_READ 1,V%\nPRINT V%\nFILEBIN_READ 1,V%\nPRINT V%\nPRINT FILEBIN_POS(1)",
         "10\n200\n255\n3\n3\n", "", 0},
        {"position, and reading past the end stores nothing",
         tenBytes + "FILEBIN_OPEN_READ 1,\"b.bin\"\nFILEBIN_POSITION 1,9\nFILEBIN_READ 1,V%\nPRINT V%\n"
                    "FILEBIN_READ 1,V%\nPRINT V%\nFILEBIN_POSITION 1,-1",
         "10\n10\n", "(125) Negative Value. Line : 14\n", 1},
        {"byte out of range", "FILEBIN_OPEN_WRITE 1,\"b.bin\"\nFILEBIN_WRITE 1,256", "",
         "(75) Value Must Be Between 0 and 255. Line : 2\n", 1},
        {"opening a missing file for reading", "FILEBIN_OPEN_READ 1,\"none.bin\"", "",
         "(93) FILE Does Not Exist (Not Created). Line : 1\n", 1},
        {"position of a free slot", "FILEBIN_POSITION 2,0", "", "(108) FILE Number Not Defined. Line : 1\n", 1},
        {"size of a number out of range", "PRINT FILEBIN_SIZE(6)", "",
         "(29) Not Correct Arithmetic Expression : FILE Number Out Of Range. Line : 1\n", 1},
    });
}

TEST(Files, HexaReadAndWrite)
{
    // A count of 3 writes only the first three pairs of "00abFF99", which read back in upper case.
    // A read of up to 2000 bytes stops at the end of the file, and a read at the end leaves H$ as
    // it was. The text must hold two digits per byte, and one bad pair fails with 48 before any
    // byte is written, even the valid "41".
    expectPrograms({
        {"round trip",
         "DIM H$\nFILEBIN_OPEN_WRITE 1,\"h.bin\"\nFILEBIN_HEXA_WRITE 1,3,\"00abFF99\"\nFILEBIN_CLOSE 1\n"
         "FILEBIN_OPEN_READ 1,\"h.bin\"\nPRINT FILEBIN_SIZE(1)\nFILEBIN_HEXA_READ 1,2000,H$\nPRINT H$\n"
         "H$=\"kept\"\nFILEBIN_HEXA_READ 1,1,H$\nPRINT H$",
         "3\n00ABFF\nkept\n", "", 0},
        {"text too short", "FILEBIN_OPEN_WRITE 1,\"h.bin\"\nFILEBIN_HEXA_WRITE 1,3,\"00ABF\"", "",
         "(38) Not Correct Array Size. Line : 2\n", 1},
        {"count out of range", "FILEBIN_OPEN_WRITE 1,\"h.bin\"\nFILEBIN_HEXA_WRITE 1,2001,\"00\"", "",
         "(72) Value Must Be Between 1 and 2000. Line : 2\n", 1},
        {"a pair that is not hexadecimal writes nothing",
         "LABEL E\nON_ERROR_GOTO E\nFILEBIN_OPEN_WRITE 1,\"h.bin\"\nFILEBIN_HEXA_WRITE 1,2,\"41G1\"\nE:\n"
         "PRINT ERROR_NUMBER\nPRINT FILEBIN_SIZE(1)", "48\n0\n", "", 0},
        {"HEXA_READ into an array element",
         "DIM H$(2)\nFILEBIN_OPEN_WRITE 1,\"h.bin\"\nFILEBIN_CLOSE 1\nFILEBIN_OPEN_READ 1,\"h.bin\"\n"
         "FILEBIN_HEXA_READ 1,1,H$(1)", "", "(117) Only Chain Variable Can Be Used. Line : 5\n", 1},
    });
}

TEST(Files, BlockReadAndWrite)
{
    const std::string setup = "DIM A%(4)\nDIM B%(9)\nDIM R(9)\nDIM I%\nA%(0)=7\nA%(1)=8\nA%(2)=300\nA%(3)=9\n";
    // Writing four elements stops at 300 with error 30 after 7 and 8, so the file has two bytes.
    // Reading five into B% from element 3 fills B%(3) and B%(4) and leaves B%(5) at -1. A block of
    // 3 from A%(3) needs elements 3 to 5 and fails, while a block of 2 ending on A%(4) writes two
    // bytes.
    expectPrograms({
        {"a bad element stops the write after the bytes before it",
         setup + "LABEL E\nON_ERROR_GOTO E\nFILEBIN_OPEN_WRITE 1,\"k.bin\"\nFILEBIN_BLOCK_WRITE 1,4,A%(0)\nE:\n"
                 "PRINT ERROR_NUMBER\nPRINT FILEBIN_SIZE(1)\nFILEBIN_CLOSE 1\nFILEBIN_OPEN_READ 1,\"k.bin\"\n"
                 "B%(5)=-1\nFILEBIN_BLOCK_READ 1,5,B%(3)\nFOR I%=3 TO 5\nPRINT B%(I%)\nNEXT I%",
         "30\n2\n7\n8\n-1\n", "", 0},
        {"a block past the last element",
         setup + "FILEBIN_OPEN_WRITE 1,\"k.bin\"\nFILEBIN_BLOCK_WRITE 1,3,A%(3)", "",
         "(30) Array Index OverFlow Or UnderFlow. Line : 10\n", 1},
        {"a block may end on the last element",
         setup + "A%(4)=1\nFILEBIN_OPEN_WRITE 1,\"k.bin\"\nFILEBIN_BLOCK_WRITE 1,2,A%(3)\nPRINT FILEBIN_SIZE(1)",
         "2\n", "", 0},
        {"only integer arrays of one index",
         setup + "FILEBIN_OPEN_WRITE 1,\"k.bin\"\nFILEBIN_CLOSE 1\nFILEBIN_OPEN_READ 1,\"k.bin\"\nFILEBIN_BLOCK_READ 1,2,R(0)",
         "", "(145) Only 1 Index Integer Array Variable Can Be Used. Line : 12\n", 1},
        {"count of zero", setup + "FILEBIN_OPEN_WRITE 1,\"k.bin\"\nFILEBIN_BLOCK_WRITE 1,0,A%(0)", "",
         "(79) Zero or Negative Value. Line : 10\n", 1},
    });
}

TEST(Files, FileSystem)
{
    const std::string makeFile = "FILE_OPEN_WRITE 1,\"a.txt\"\nFILE_CLOSE 1\n";
    // The existing target is checked before the source, so renaming a missing file onto a.txt
    // fails with 113. PRINT joins values given with ;, which yields "01" and "10". DIR_REMOVE of a
    // directory already gone fails with 139, not 93. Going back with .. finds prog.bas in the
    // starting directory. The listing runs in name order, includes directories, and gives "_" once
    // it is exhausted, before FILE_FIND_FIRST and after FILE_FIND_CLOSE.
    expectPrograms({
        {"rename onto an existing name, even from a missing one",
         makeFile + "FILE_RENAME \"missing\",\"a.txt\"", "", "(113) FILE Already Exists. Line : 3\n", 1},
        {"rename a missing file", "FILE_RENAME \"missing\",\"b.txt\"", "",
         "(93) FILE Does Not Exist (Not Created). Line : 1\n", 1},
        {"rename and delete",
         makeFile + "FILE_RENAME \"a.txt\",\"B.txt\"\nPRINT FILE_EXISTS(\"a.txt\");FILE_EXISTS(\"B.txt\")\n"
                    "FILE_DELETE \"B.txt\"\nPRINT FILE_EXISTS(\"B.txt\")\nFILE_DELETE \"B.txt\"",
         "01\n0\n", "(93) FILE Does Not Exist (Not Created). Line : 7\n", 1},
        {"directories",
         "DIR_MAKE \"Sub\"\nPRINT DIR_EXISTS(\"Sub\");FILE_EXISTS(\"Sub\")\nDIR_MAKE \"Sub\"", "10\n",
         "(102) Impossible To Create Directory. Line : 3\n", 1},
        {"remove", "DIR_MAKE \"d\"\nRMDIR \"d\"\nPRINT DIR_EXISTS(\"d\")\nDIR_REMOVE \"d\"", "0\n",
         "(139) Impossible to Remove Directory (not empty or protected). Line : 4\n", 1},
        {"a directory that is not empty stays",
         "DIR_MAKE \"d\"\nFILE_OPEN_WRITE 1,\"d/x\"\nFILE_CLOSE 1\nDIR_REMOVE \"d\"", "",
         "(139) Impossible to Remove Directory (not empty or protected). Line : 4\n", 1},
        {"change to a missing directory", "DIR_CHANGE \"nowhere\"", "",
         "(93) FILE Does Not Exist (Not Created). Line : 1\n", 1},
        {"change directory",
         "DIR_MAKE \"inner\"\nDIR_CHANGE \"inner\"\nPRINT RIGHT$(DIR_CURRENT$,6)\nDIR_CHANGE \"..\"\n"
         "PRINT FILE_EXISTS(\"prog.bas\")", "/inner\n1\n", "", 0},
        {"listing a directory",
         "DIR_MAKE \"d\"\nDIR_CHANGE \"d\"\nFILE_OPEN_WRITE 1,\"b.txt\"\nFILE_CLOSE 1\nFILE_OPEN_WRITE 1,\"a.txt\"\n"
         "FILE_CLOSE 1\nDIR_MAKE \"c\"\nPRINT FILE_FIND_FIRST$\nPRINT FILE_FIND_NEXT$\nPRINT FILE_FIND_NEXT$\n"
         "PRINT FILE_FIND_NEXT$\nPRINT FILE_FIND_NEXT$\nPRINT FILE_FIND_FIRST$\nFILE_FIND_CLOSE\nPRINT FILE_FIND_NEXT$",
         "a.txt\nb.txt\nc\n_\n_\na.txt\n_\n", "", 0},
        {"listing an empty directory",
         "DIR_MAKE \"e\"\nDIR_CHANGE \"e\"\nPRINT FILE_FIND_NEXT$\nPRINT FILE_FIND_FIRST$", "_\n_\n", "", 0},
    });
}

}  // namespace
}  // namespace zx::test
