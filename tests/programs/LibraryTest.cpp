// DLL_ON, DLL_OFF and DLL_CALL0..DLL_CALL6 through the real binary, calling a
// shared library built with the tests (tests/library/testlib.c).
#include <QFile>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

const std::string kLoad = std::string("DLL_ON \"") + ZX_TEST_LIBRARY + "\"\n";

// Builds the text of error 29; for example ("No DLL loaded", 1) gives "(29) Not Correct Arithmetic
// Expression : No DLL loaded. Line : 1".
std::string arithmeticError(const std::string& detail, int line)
{
    return "(29) Not Correct Arithmetic Expression : " + detail + ". Line : " + std::to_string(line) + "\n";
}

// Declares `count` more variables of each kind.
std::string manyDims(int count)
{
    // Each i adds three DIMs, one integer, one real and one string, so manyDims(500) declares 1500
    // variables.
    std::string s;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        s += "DIM I" + n + "%\nDIM R" + n + "\nDIM S" + n + "$\n";
    }
    return s;
}

TEST(Library, CallsPassArgumentsInOrder)
{
    // Each entry gives a name, the source, the expected output, standard error and exit code.
    // Results such as 12 and 123456 show each argument reaching its own position.
    expectPrograms({
        {"no argument", kLoad + "PRINT DLL_CALL0(\"d0\")", "7\n", "", 0},
        {"one", kLoad + "PRINT DLL_CALL1(\"d1\",1)", "1\n", "", 0},
        {"two", kLoad + "PRINT DLL_CALL2(\"d2\",1,2)", "12\n", "", 0},
        {"three", kLoad + "PRINT DLL_CALL3(\"d3\",1,2,3)", "123\n", "", 0},
        {"four", kLoad + "PRINT DLL_CALL4(\"d4\",1,2,3,4)", "1234\n", "", 0},
        {"five", kLoad + "PRINT DLL_CALL5(\"d5\",1,2,3,4,5)", "12345\n", "", 0},
        {"six", kLoad + "PRINT DLL_CALL6(\"d6\",1,2,3,4,5,6)", "123456\n", "", 0},
        {"arguments are expressions", kLoad + "DIM A%\nA% = 4\nPRINT DLL_CALL2(\"d2\",A%+1,A%*2)", "58\n", "", 0},
        {"a negative result", kLoad + "PRINT DLL_CALL2(\"difference\",3,10)", "-7\n", "", 0},
        {"negative arguments", kLoad + "PRINT DLL_CALL2(\"difference\",-3,-10)", "7\n", "", 0},
        {"an argument beyond 32 bits arrives whole",
         kLoad + "PRINT DLL_CALL1(\"high_word\",3*4294967296+5)", "3\n", "", 0},
        {"a wide result keeps its low 32 bits", kLoad + "PRINT DLL_CALL0(\"wide_five\")", "5\n", "", 0},
        {"the low 32 bits read as signed", kLoad + "PRINT DLL_CALL0(\"wide_minus_two\")", "-2\n", "", 0},
        {"an unsigned result read as signed", kLoad + "PRINT DLL_CALL0(\"all_ones\")", "-1\n", "", 0},
        {"a result in a condition",
         kLoad + "IF DLL_CALL1(\"d1\",5) = 5 THEN PRINT \"five\"", "five\n", "", 0},
    });
}

TEST(Library, WritesThroughAddressesAreSeen)
{
    // ADR passes a variable's address, and the PRINT afterwards shows the library's write landed
    // in the variable itself.
    expectPrograms({
        {"integer", kLoad + "DIM N%\nDIM X\nX = DLL_CALL2(\"set_int\",ADR(N%),-42)\nPRINT N%", "-42\n", "", 0},
        {"real", kLoad + "DIM R\nDIM X\nX = DLL_CALL2(\"set_real\",ADR(R),3)\nPRINT R", "3.25\n", "", 0},
        {"string: its characters, NUL-terminated",
         kLoad + "DIM S$\nDIM X\nS$ = \"mixed Case\"\nX = DLL_CALL1(\"upper\",ADR(S$))\nPRINT S$\nPRINT X",
         "MIXED CASE\n10\n", "", 0},
        {"the address stays valid after many later DIMs",
         kLoad + "DIM N%\nDIM X\nDIM A\nA = ADR(N%)\n" + manyDims(500) + "X = DLL_CALL2(\"set_int\",A,77)\nPRINT N%",
         "77\n", "", 0},
    });
}

TEST(Library, Refusals)
{
    expectPrograms({
        {"no library loaded", "PRINT DLL_CALL0(\"d0\")", "", arithmeticError("No DLL loaded", 1), 1},
        {"a missing export", kLoad + "PRINT DLL_CALL2(\"nothing\",1,2)", "", arithmeticError("Error in Function", 2), 1},
        {"names are case-sensitive", kLoad + "PRINT DLL_CALL0(\"D0\")", "", arithmeticError("Error in Function", 2), 1},
        {"an argument not whole", kLoad + "PRINT DLL_CALL1(\"d1\",1.5)", "", arithmeticError("Error in Function", 2), 1},
        {"an argument beyond 64 bits", kLoad + "PRINT DLL_CALL1(\"d1\",4294967296*4294967296)", "", arithmeticError("Error in Function", 2), 1},
        {"arguments are checked before the library",
         "PRINT DLL_CALL1(\"d1\",0.5)", "", arithmeticError("Error in Function", 1), 1},
        {"a library that does not load", "DLL_ON \"no-such-library.so\"", "", "(136) Impossible To Load DLL. Line : 1\n", 1},
        {"a name that is no text", "DLL_ON 12-", "", "(52) Not Correct String Expression : . Line : 1\n", 1},
        {"DLL_OFF without a library", "DLL_OFF", "", "(137) No DLL in Use. Line : 1\n", 1},
        {"DLL_OFF unloads", kLoad + "DLL_OFF\nPRINT DLL_CALL0(\"d0\")", "", arithmeticError("No DLL loaded", 3), 1},
        {"a second DLL_ON keeps the first library",
         kLoad + "LABEL E\nON_ERROR_GOTO E\nDLL_ON \"libc.so.6\"\nE:\nPRINT ERROR_NUMBER\nPRINT DLL_CALL0(\"d0\")",
         "138\n7\n", "", 0},
    });
}

TEST(Library, BareNameIsAlsoLookedForInTheCurrentDirectory)
{
    ProgramDir dir;
    // Copies the test library under a new name into the program directory only, so DLL_ON can find
    // it by its bare name only there.
    ASSERT_TRUE(QFile::copy(ZX_TEST_LIBRARY, dir.file("libmine.so")));
    const RunResult r = dir.runProgram("DLL_ON \"libmine.so\"\nPRINT DLL_CALL2(\"d2\",4,2)");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "42\n");
}

}  // namespace
}  // namespace zx::test
