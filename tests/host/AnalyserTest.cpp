/*
 * These tests check the host's reading of source text: which keyword a statement starts with and
 * its argument mode, how comments are stripped, and how lines are cut into statements. They also
 * show one-line IFs becoming block form with END_IF added. Finally, they check the statements and
 * source line numbers a loaded program keeps.
 */
#include <gtest/gtest.h>

#include "host/Keywords.h"
#include "host/Runtime.h"
#include "RecordingFrontend.h"

namespace zx {
namespace {

// "PRINT_TARGET_IS 2" must match the longer keyword rather than PRINT. PRINT without an argument
// has mode None, and with one it has mode One.
TEST(Keywords, LongestKeywordFirstAndArgumentRules)
{
    struct Case { const char* line; const char* keyword; ArgMode mode; };
    const std::vector<Case> cases = {
        {"PRINT_TARGET_IS 2", "PRINT_TARGET_IS", ArgMode::One},
        {"PRINT 2", "PRINT", ArgMode::One},
        {"PRINT", "PRINT", ArgMode::None},
        {"GOTO LOOP1", "GOTO", ArgMode::One},
        {"END", "END", ArgMode::None},
        {"END_IF", "END_IF", ArgMode::None},
        {"FILE_OPEN_WRITE 1,\"a\"", "FILE_OPEN_WRITE", ArgMode::Two},
        {"2D_FLOOD 1,2,3,4,5", "2D_FLOOD", ArgMode::Five},
        {"REM hello", "REM", ArgMode::Own},
        {"' hello", "'", ArgMode::Own},
        {"RMDIR X", "RMDIR", ArgMode::One},
    };
    for (const Case& c : cases) {
        const Keyword* k = recognizeKeyword(c.line);
        ASSERT_NE(k, nullptr) << c.line;
        EXPECT_STREQ(k->text, c.keyword) << c.line;
        EXPECT_EQ(k->mode, c.mode) << c.line;
    }
    // These are rejected: GOTO with no argument (even with a trailing space), END with an
    // argument, a keyword run into more letters, assignments and label lines.
    for (const char* none : {"GOTO", "GOTO ", "END X", "PRINTX 1", "A=1", "LOOP1:", "ENDX"})
        EXPECT_EQ(recognizeKeyword(none), nullptr) << none;
    EXPECT_TRUE(recognizeKeyword("TEXT 1,\"a\"")->written);
    EXPECT_FALSE(recognizeKeyword("BUTTON 1")->written);
}

TEST(RunDriver, StripCommentsTakesWholeLinesOrTextAfterAColon)
{
    std::vector<std::string> lines = {"REM a comment", "  rem indented", "A=1 : REM set A", "REMARK=1",
                                      "PRINT \"x: REM y\"", "B=2 ' note", "C=3 : ' note", "' whole"};
    // stripComments runs once per marker. Whole-line comments become empty, in any case and even
    // when indented. After a colon the text is cut, leaving "A=1 ". REMARK=1 survives because the
    // marker includes a space, a quoted colon is kept, and "B=2 ' note" stays because no colon
    // comes before the marker.
    stripComments(lines, "REM ");
    stripComments(lines, "' ");
    const std::vector<std::string> expected = {"", "", "A=1 ", "REMARK=1", "PRINT \"x: REM y\"",
                                               "B=2 ' note", "C=3 ", ""};
    EXPECT_EQ(lines, expected);
}

TEST(RunDriver, StatementsAreCutAtColonsOutsideQuotes)
{
    struct Case { const char* line; std::vector<std::string> statements; };
    // Each THEN opens a block and gets its own END_IF, so a nested one-line IF adds two. A colon
    // after REM is not a separator.
    const std::vector<Case> cases = {
        {"A=1: B=2", {"A=1", "B=2"}},
        {"PRINT \"a:b\"", {"PRINT \"a:b\""}},
        {"LOOP1:", {"LOOP1:"}},
        {"PRINT \"x\": B=2", {"PRINT \"x\"", "B=2"}},
        {"IF A=1 THEN B=2: C=3", {"IF A=1", "B=2", "C=3", "END_IF"}},
        {"IF A=1 THEN IF B=1 THEN C=3: D=4", {"IF A=1", "IF B=1", "C=3", "D=4", "END_IF", "END_IF"}},
        {"X=1 REM : Y=2", {"X=1 REM : Y=2"}},
        {"A=1: ", {"A=1:"}},  // a last colon separates nothing
    };
    for (const Case& c : cases) {
        std::vector<std::string> statements;
        appendStatements(c.line, statements);
        EXPECT_EQ(statements, c.statements) << c.line;
    }
}

TEST(RunDriver, ProgramLinesKeepSourceLineNumbers)
{
    test::ProgramRun run("REM only comments\r\n\r\nA=1: B=2: C=3\r\n   \r\nIF X=1 THEN Y=2: Z=3\nEND");
    const std::vector<std::string> lines = {"A=1", "B=2", "C=3", "", "IF X=1", "Y=2", "Z=3", "END_IF", "END"};
    const std::vector<int> numbers = {3, 3, 3, 4, 5, 5, 5, 5, 6};
    EXPECT_EQ(run.runtime.programLines, lines);
    EXPECT_EQ(run.runtime.lineNumbers, numbers);
}

TEST(RunDriver, ProgramOfCommentsAndEmptyLinesRunsNothing)
{
    // A source of only comments and blank lines leaves programLines empty and reports no error.
    test::ProgramRun run("REM nothing\n\n' at all\n");
    EXPECT_TRUE(run.runtime.programLines.empty());
    EXPECT_TRUE(run.frontend.errors.empty());
}

}  // namespace
}  // namespace zx
