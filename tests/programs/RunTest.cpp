/*
 * Runs whole programs through the headless binary to check CHAIN, INPUT and the message dialogs
 * fed from standard input, and TERMINATE. Each case's last field is the text typed on standard
 * input, and a read answer appears on standard output right after its prompt, so "Number" and "21"
 * show as "Number21". With INPUT_VISIBLE_OFF only the line end of the answer shows. Dialogs print
 * their message and pick their first button.
 */
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

TEST(Run, ChainStartsTheSecondFileAsANewRun)
{
    ProgramDir dir;
    dir.write("second.bas", "DIM B\nPRINT \"second \"; PARAM_NUMBER\nPRINT A\n");
    RunResult r = dir.runProgram("DIM A\nA=5\nPRINT \"first\"\nCHAIN \"second\"\nPRINT \"never\"");
    EXPECT_EQ(r.out, "first\nsecond 0\n");
    // The chained run starts clean: A no longer exists.
    EXPECT_EQ(r.err, "(29) Not Correct Arithmetic Expression : . Line : 3\n");
    EXPECT_EQ(r.exitCode, 1);
}

TEST(Run, InputAndDialogsReadStandardInput)
{
    // When standard input runs out, INPUT ends the program with status 0 and nothing printed, and
    // MESSAGE_INPUT$ returns its default "x"; an empty entry keeps N at 3 unless INPUT_REDO_ON
    // asks again.
    expectPrograms({
        {"input number and text",
         "DIM N%, S$\nINPUT \"Number\"; N%\nINPUT S$\nPRINT N% * 2; \"/\"; S$",
         "Number21\nJohn Smith\n42/John Smith\n", "", 0, "21\nJohn Smith\n"},
        {"input mark", "DIM N\nINPUT_MARK_ON\nINPUT \"N\"; N\nPRINT N", "N?7\n7\n", "", 0, "7\n"},
        {"input empty leaves the variable", "DIM N\nN=3\nINPUT N\nPRINT N", "\n3\n", "", 0, "\n"},
        {"input redo repeats on empty entry", "DIM N\nINPUT_REDO_ON\nINPUT \"N\"; N\nPRINT N", "N\nN5\n5\n", "", 0, "\n5\n"},
        {"input invisible", "DIM S$\nINPUT_VISIBLE_OFF\nINPUT \"pw\"; S$\nPRINT S$", "pw\nsecret\n", "", 0, "secret\n"},
        {"end of input stops quietly", "DIM N\nINPUT N\nPRINT \"never\"", "", "", 0, ""},
        {"input bad number", "DIM N\nINPUT N", "abc\n",
         "(29) Not Correct Arithmetic Expression : . Line : 2\n", 1, "abc\n"},
        {"input prompt with a third quote", "DIM N\nINPUT \"a\"b\"; N", "", "(48) Not Correct Expression. Line : 2\n", 1},
        {"input undeclared", "INPUT Q", "", "(28) Not Defined Variable (DIM). Line : 1\n", 1},
        {"message", "MESSAGE \"Hello\"\nPRINT 1", "Hello\n1\n", "", 0},
        {"message dialogs take the first button",
         "DIM R\nR = MESSAGE_WARNING_YES_NO(\"Sure?\")\nPRINT R", "Sure?\n1\n", "", 0},
        {"input dialog", "DIM R\nR = MESSAGE_INPUT(\"T\", \"Name?\", \"x\")\nPRINT R; MESSAGE_TEXT$",
         "Name?\n1Ann\n", "", 0, "Ann\n"},
        {"input dialog after input ended keeps the default", "PRINT MESSAGE_INPUT$(\"T\", \"Name?\", \"x\")",
         "Name?\nx\n", "", 0, ""},
    });
}

TEST(Run, TerminateEndsTheProcess)
{
    // LABEL("a") finds the declared A whatever the case and prints 1, while the undeclared B
    // prints 0, joined as "10".
    expectPrograms({
        {"terminate", "PRINT 1\nTERMINATE\nPRINT 2", "1\n", "", 0},
        {"labels and functions", "LABEL A\nPRINT LABEL(\"a\"); LABEL(\"B\")\nA:", "10\n", "", 0},
    });
}

}  // namespace
}  // namespace zx::test
