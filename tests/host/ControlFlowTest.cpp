/*
 * Small programs run through ProgramRun, and their printed text and first error are compared with
 * expectations for FOR, WHILE, REPEAT, IF, SELECT, GOSUB, WAIT, END, CHAIN and STOP. expectFlows
 * drives most tests from tables of cases.
 */
#include <gtest/gtest.h>

#include "RecordingFrontend.h"

namespace zx {
namespace {

struct FlowCase {
    const char* name;
    const char* program;
    const char* printed;
    // An empty error means the run must end without any error. Otherwise it is the full text,
    // "(code) message. Line : n".
    const char* error = "";
};

void expectFlows(const std::vector<FlowCase>& cases)
{
    for (const FlowCase& c : cases) {
        // Each case gets its own ProgramRun, so nothing carries over from one case to the next.
        test::ProgramRun run(c.program);
        EXPECT_EQ(run.frontend.printed, c.printed) << c.name;
        EXPECT_EQ(run.firstError(), c.error) << c.name;
    }
}

TEST(ControlFlow, ForLoops)
{
    // With start 1 and end 0 the body still runs once, and NEXT leaves I% at 2. On an integer
    // variable the step rounds ties to even: 0.5 becomes 0, so I% never moves and only EXIT_FOR at
    // N%=4 ends the loop. 1.5 becomes 2, giving 1, 3, 5.
    expectFlows({
        {"body runs once when start passes end", "DIM I%\nFOR I%=1 TO 0\nPRINT I%\nNEXT I%\nPRINT I%", "1\n2\n"},
        {"negative step", "DIM I%\nFOR I%=10 TO 1 STEP -3\nPRINT I%;\" \";\nNEXT I%\nPRINT I%", "10 7 4 1 -2\n"},
        {"fractional real step", "DIM X\nFOR X=0 TO 1 STEP 0.25\nPRINT X;\" \";\nNEXT X\nPRINT", "0 0.25 0.5 0.75 1 \n"},
        {"integer step 0.5 rounds to 0 at NEXT", "DIM I%, N%\nFOR I%=1 TO 3 STEP 0.5\nN%=N%+1\nIF N%=4 THEN EXIT_FOR\nNEXT I%\nPRINT I%; \" \"; N%",
         "1 4\n"},
        {"integer step 1.5 rounds to 2", "DIM I%\nFOR I%=1 TO 6 STEP 1.5\nPRINT I%;\nNEXT I%\nPRINT", "135\n"},
        {"nested loops and EXIT_FOR leaves the inner one",
         "DIM I%, J%\nFOR I%=1 TO 2\nFOR J%=1 TO 5\nIF J%=3 THEN EXIT_FOR\nPRINT I%;J%;\" \";\nNEXT J%\nNEXT I%\nPRINT",
         "11 12 21 22 \n"},
        {"NEXT with the wrong variable", "DIM I, J\nFOR I=1 TO 2\nNEXT J", "", "(58) Loop FOR/NEXT : Error in the Structure. Line : 3"},
        {"FOR on an undeclared variable", "FOR K=1 TO 2\nNEXT K", "", "(28) Not Defined Variable (DIM). Line : 1"},
        {"FOR on a string", "DIM S$\nFOR S$=1 TO 2\nNEXT S$", "",
         "(41) Loop FOR/NEXT : Variable Must Be Simple Integer or Simple Real. Line : 2"},
        {"FOR without =", "DIM I\nFOR I TO 2\nNEXT I", "", "(25) \"=\" is Missing. Line : 2"},
        {"FOR without TO", "DIM I\nFOR I=1\nNEXT I", "", "(26) \"TO\" Is Missing. Line : 2"},
        {"bad END expression", "DIM I\nFOR I=1 TO \"x\"+1\nNEXT I", "",
         "(44) Loop FOR/NEXT : Not Correct END Expression : . Line : 2"},
        {"EXIT_FOR outside any loop", "DIM I\nFOR I=1 TO 2\nNEXT I\nEXIT_FOR", "", "(94) No Loop FOR / NEXT. Line : 4"},
        {"EXIT_FOR with no loop at all", "EXIT_FOR", "", "(94) No Loop FOR / NEXT. Line : 1"},
        // The loop variable keeps 15 significant digits, so a step of 0.1 reaches 0.3 exactly.
        {"real step reaches its end exactly", "DIM X\nFOR X=0 TO 0.3 STEP 0.1\nPRINT X;\" \";\nNEXT X\nPRINT X",
         "0 0.1 0.2 0.3 0.4\n"},
        {"negative real step", "DIM X\nFOR X=1 TO 0.7 STEP -0.1\nPRINT X;\" \";\nNEXT X\nPRINT", "1 0.9 0.8 0.7 \n"},
        {"ten steps of a tenth", "DIM X, N%\nFOR X=0.1 TO 1 STEP 0.1\nN%=N%+1\nNEXT X\nPRINT N%", "10\n"},
    });
}

// Openers and closers can balance in number without forming pairs: an opener
// whose closer was not found reports its own error instead of jumping to the
// first line of the program.
TEST(ControlFlow, OpenersWithoutAPartnerReportTheirErrors)
{
    // Each program puts a stray closer before the opener so the counts balance. The opener must
    // still report that it has no partner. A false IF that has an ELSE runs the ELSE branch
    // without an error.
    expectFlows({
        {"false IF", "PRINT \"start\"\nEND_IF\nIF 1=2\nPRINT \"no\"", "start\n",
         "(34) No Corresponding END_IF Found. Line : 3"},
        {"ELSE at the end of the true branch", "PRINT \"start\"\nEND_IF\nIF 1=1\nPRINT \"yes\"\nELSE\nPRINT \"no\"",
         "start\nyes\n", "(65) No Corresponding END_IF Found. Line : 5"},
        {"false IF with an ELSE still finds it", "END_IF\nIF 1=2\nPRINT \"no\"\nELSE\nPRINT \"else\"", "else\n"},
        {"false WHILE", "LABEL L\nPRINT \"start\"\nGOTO L\nEND_WHILE\nL:\nWHILE 1=2\nPRINT \"no\"", "start\n",
         "(66) No Corresponding END_WHILE Found. Line : 6"},
        {"SELECT without a matching case", "PRINT \"start\"\nEND_SELECT\nSELECT 5\nCASE 1\nPRINT \"one\"", "start\n",
         "(64) Error in SELECT / END_SELECT Structure. Line : 3"},
        {"CASE ending a case body", "PRINT \"start\"\nEND_SELECT\nSELECT 1\nCASE 1\nPRINT \"one\"\nCASE 2\nPRINT \"two\"",
         "start\none\n", "(64) Error in SELECT / END_SELECT Structure. Line : 6"},
        {"a WHILE on line 1 is still a partner", "DIM I\nWHILE I<2\nI=I+1\nEND_WHILE\nPRINT I", "2\n"},
    });
}

TEST(ControlFlow, WhileRepeatAndIf)
{
    // A false one-line IF skips every colon part. AND and OR apply left to right: (X=1 OR Y=2) is
    // true, then AND Z=3 is false, so "t" is not printed. With AND binding tighter it would be.
    expectFlows({
        {"while", "DIM I\nWHILE I<3\nPRINT I;\nI=I+1\nEND_WHILE\nPRINT", "012\n"},
        {"while false at once", "DIM I\nWHILE I>3\nPRINT I\nEND_WHILE\nPRINT \"done\"", "done\n"},
        {"exit while", "DIM I\nWHILE 1=1\nI=I+1\nIF I=3 THEN EXIT_WHILE\nEND_WHILE\nPRINT I", "3\n"},
        {"repeat until", "DIM I\nREPEAT\nI=I+2\nUNTIL I>=6\nPRINT I", "6\n"},
        {"exit repeat", "DIM I\nREPEAT\nI=I+1\nIF I=2 THEN EXIT_REPEAT\nUNTIL I=10\nPRINT I", "2\n"},
        {"exit while outside", "EXIT_WHILE", "", "(95) No Loop WHILE / END_WHILE. Line : 1"},
        {"exit repeat outside", "EXIT_REPEAT", "", "(96) No Loop REPEAT / UNTIL. Line : 1"},
        {"block if else", "DIM A\nA=2\nIF A=1\nPRINT \"one\"\nELSE\nPRINT \"other\"\nEND_IF\nIF A=2\nPRINT \"two\"\nELSE\nPRINT \"no\"\nEND_IF",
         "other\ntwo\n"},
        {"nested block ifs", "DIM A, B\nA=1\nIF A=1\nIF B=1\nPRINT \"b\"\nELSE\nPRINT \"not b\"\nEND_IF\nEND_IF", "not b\n"},
        {"one-line if with goto", "LABEL L1\nDIM A\nIF A=0 THEN GOTO L1\nPRINT \"skipped\"\nL1:\nPRINT \"jumped\"", "jumped\n"},
        {"one-line if with colon part", "DIM A\nIF A=1 THEN PRINT \"x\": PRINT \"y\"\nPRINT \"z\"", "z\n"},
        {"nested one-line if runs only the condition", "DIM A\nIF A=0 THEN IF A=0 THEN PRINT \"inner\"\nPRINT \"end\"", "end\n"},
        {"condition error", "DIM A\nIF A<\"x\"\nEND_IF", "", "(33) Not Correct Logical Expression : . Line : 2"},
        {"AND and OR from left to right", "DIM X, Y, Z\nX=1\nIF X=1 OR Y=2 AND Z=3 THEN PRINT \"t\"\nPRINT \"e\"", "e\n"},
        {"keywords in any case", "label loop1\ndim i%\nloop1:\ni%=i%+1\nif i%<3 then goto loop1\nprint i%", "3\n"},
    });
}

TEST(ControlFlow, SelectGosubAndProgramStatements)
{
    // SELECT rounds ties to even, so 2.5 matches CASE 2 and 3.5 matches CASE 4. A CASE of the
    // outer SELECT after the inner END_SELECT ends the outer case, so "o2" is never printed. WAIT
    // accepts 1 and 1.9 but rejects 0.5, 30001 and 10^12 with the same error 57.
    expectFlows({
        {"select ties to even", "DIM V\nV=2.5\nSELECT V\nCASE 2\nPRINT \"two\"\nCASE 3\nPRINT \"three\"\nEND_SELECT\n"
                                "V=3.5\nSELECT V\nCASE 4\nPRINT \"four\"\nEND_SELECT", "two\nfour\n"},
        {"select without match", "SELECT 9\nCASE 1\nPRINT 1\nEND_SELECT\nPRINT \"after\"", "after\n"},
        {"nested select ends the outer case",
         "SELECT 1\nCASE 1\nPRINT \"o1\"\nSELECT 2\nCASE 2\nPRINT \"i2\"\nEND_SELECT\nCASE 2\nPRINT \"o2\"\nEND_SELECT\nPRINT \"end\"",
         "o1\ni2\nend\n"},
        {"select error", "SELECT \"x\"+1\nCASE 1\nEND_SELECT", "", "(29) Not Correct Arithmetic Expression : . Line : 1"},
        {"gosub return", "LABEL S\nGOSUB S\nPRINT \"back\"\nEND\nS:\nPRINT \"sub\"\nRETURN", "sub\nback\n"},
        {"return without gosub", "RETURN", "", "(83) RETURN Without GOSUB. Line : 1"},
        {"wait limits", "WAIT 1\nWAIT 1.9\nPRINT \"ok\"\nWAIT 0.5", "ok\n", "(57) WAIT Value Must Be Between 1 and 30000. Line : 4"},
        {"wait too long", "WAIT 30001", "", "(57) WAIT Value Must Be Between 1 and 30000. Line : 1"},
        {"wait huge", "WAIT 1000000000000", "", "(57) WAIT Value Must Be Between 1 and 30000. Line : 1"},
        {"display", "DISPLAY\nPRINT 1", "1\n"},
        {"end", "PRINT 1\nEND\nPRINT 2", "1\n"},
        {"chain of a missing file", "CHAIN \"no-such-file\"", "", "(99) Impossible to Load the FILE. Line : 1"},
    });
}

TEST(ControlFlow, DeepGosubIsBoundedOnlyByMemory)
{
    // Calls are made for N% from 1 to 199999, and none returns because END follows the PRINT at
    // the deepest level. The stack therefore holds 199999 entries.
    test::ProgramRun run("LABEL DOWN\nDIM N%\nDOWN:\nN%=N%+1\nIF N%<200000 THEN GOSUB DOWN\nPRINT N%\nEND");
    EXPECT_EQ(run.firstError(), "");
    EXPECT_EQ(run.frontend.printed, "200000\n");
    EXPECT_EQ(run.runtime.gosubStack.size(), 199999u);
}

TEST(ControlFlow, RunawayRecursionStopsWithError71)
{
    test::ProgramRun run("LABEL L\nL:\nGOSUB L");
    EXPECT_EQ(run.firstError(), "(71) More GOSUB than Allowed Number. Line : 3");
}

TEST(ControlFlow, StopAnsweredNoIsError61)
{
    test::RecordingFrontend frontend;
    // With answerYes false the frontend answers no to the STOP question. The run then ends, so
    // PRINT 2 never runs.
    frontend.answerYes = false;
    Runtime rt(frontend);
    installModules(rt, nullptr);
    std::vector<std::string> sent;
    // Text sent to the editor is captured. It takes the form "line/(code) STOP".
    rt.sendToEditor = [&](const std::string& t) { sent.push_back(t); };
    rt.loadSource("PRINT 1\nSTOP\nPRINT 2");
    rt.runProgram();
    EXPECT_EQ(frontend.questions, std::vector<std::string>{"STOP at line 2. Continue or Not ?"});
    EXPECT_EQ(sent, std::vector<std::string>{"2/(61) STOP"});
    EXPECT_EQ(frontend.printed, "1\n");
}

}  // namespace
}  // namespace zx
