/*
 * Checks runStructureChecks, which scans program lines for unbalanced or malformed IF, FOR, WHILE,
 * REPEAT and SELECT blocks and fills BlockTables with the lines of each block's partners. It
 * returns 0 when every check passes, or else the number of the first error found; the checks run
 * in a fixed order with IF first. Partners are paired by nesting depth. Lines in the tables are
 * counted from 0, and an opener with no partner keeps 0 in its partner field.
 */
#include <gtest/gtest.h>

#include "host/StructureChecks.h"
#include "host/Text.h"

namespace zx {
namespace {

std::vector<std::string> lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

TEST(StructureChecks, EveryStructureErrorInOrder)
{
    struct Case { std::vector<std::string> program; int error; };
    // Extra closers and extra openers give different numbers for each kind of block. An IF whose
    // condition holds THEN inside a name is taken as a one-line IF, which leaves its END_IF in
    // excess. A CASE X line gives 22, and a repeated value in the same SELECT gives 23. The same
    // value is allowed in a nested SELECT, and -3 and +4 both pass.
    const std::vector<Case> cases = {
        {lines({"IF A=1", "END_IF"}), 0},
        {lines({"IF A=1 THEN B=2"}), 0},                       // one-line IF needs no END_IF
        {lines({"END_IF"}), 5},
        {lines({"IF A=1"}), 6},
        {lines({"IF A=1", "ELSE", "ELSE", "END_IF"}), 7},
        {lines({"IF AUTHENTIC=1", "END_IF"}), 5},               // "THEN" inside a name
        {lines({"NEXT I"}), 9},
        {lines({"FOR I=1 TO 2"}), 10},
        {lines({"NEXT I", "FOR I=1 TO 2"}), 0},                 // only counts are compared
        {lines({"END_WHILE"}), 12},
        {lines({"WHILE A<1"}), 13},
        {lines({"UNTIL A=1"}), 16},
        {lines({"REPEAT"}), 17},
        {lines({"END_SELECT"}), 18},
        {lines({"SELECT A"}), 19},
        {lines({"SELECT A", "CASE X", "END_SELECT"}), 22},
        {lines({"SELECT A", "CASE", "END_SELECT"}), 0},        // "CASE" alone is no CASE line
        {lines({"SELECT A", "CASE 2", "CASE 2", "END_SELECT"}), 23},
        {lines({"SELECT A", "CASE 2", "SELECT B", "CASE 2", "END_SELECT", "END_SELECT"}), 0},
        {lines({"SELECT A", "CASE -3", "CASE +4", "END_SELECT"}), 0},
        {lines({"END_IF", "NEXT I"}), 5},                       // the IF check runs first
        // The outer SELECT's cases are checked before those of a SELECT inside it.
        {lines({"SELECT A", "CASE 1", "SELECT B", "CASE X", "END_SELECT", "CASE 1", "END_SELECT"}), 23},
        {lines({"SELECT A", "CASE X", "SELECT B", "CASE 1", "CASE 1", "END_SELECT", "END_SELECT"}), 22},
    };
    for (const Case& c : cases) {
        BlockTables t;
        // Each case gets fresh tables, and only its first line is shown on failure.
        EXPECT_EQ(runStructureChecks(c.program, t), c.error) << c.program.front();
    }
}

TEST(StructureChecks, PartnersAreFoundByDepth)
{
    BlockTables t;
    const auto program = lines({"IF A", "IF B", "ELSE", "END_IF", "ELSE", "END_IF",
                                "SELECT X", "CASE 1", "SELECT Y", "CASE 1", "END_SELECT", "CASE 2", "END_SELECT",
                                "NEXT J", "FOR J=1 TO 2"});
    ASSERT_EQ(runStructureChecks(program, t), 0);
    ASSERT_EQ(t.ifs.size(), 2u);
    EXPECT_EQ(t.ifs[0].ifLine, 0);
    EXPECT_EQ(t.ifs[0].elseLine, 4);
    EXPECT_EQ(t.ifs[0].endIfLine, 5);
    EXPECT_EQ(t.ifs[1].elseLine, 2);
    EXPECT_EQ(t.ifs[1].endIfLine, 3);
    ASSERT_EQ(t.selects.size(), 2u);
    EXPECT_EQ(t.selects[0].caseLines, (std::vector<int>{7, 11}));
    EXPECT_EQ(t.selects[0].endSelectLine, 12);
    EXPECT_EQ(t.selects[1].caseLines, (std::vector<int>{9}));
    EXPECT_EQ(t.caseAtLine[9], 1);
    ASSERT_EQ(t.fors.size(), 1u);
    EXPECT_EQ(t.fors[0].nextLine, 0);  // NEXT before FOR: no partner
}

TEST(StructureChecks, OpenersWithoutPartnerKeepZero)
{
    BlockTables t;
    // Counts balance, pairs do not: the END_IF before any IF belongs to none.
    ASSERT_EQ(runStructureChecks(lines({"END_IF", "IF A", "WHILE B", "END_WHILE", "UNTIL C", "REPEAT"}), t), 0);
    ASSERT_EQ(t.ifs.size(), 1u);
    EXPECT_EQ(t.ifs[0].endIfLine, 0);
    EXPECT_EQ(t.whiles[0].endWhileLine, 3);
    EXPECT_EQ(t.repeats[0].untilLine, 0);
}

TEST(StructureChecks, DeepNestingPairsEveryLevel)
{
    // 50,000 nested IF blocks, each with an ELSE before its inner block.
    const int depth = 50000;
    std::vector<std::string> program;
    for (int i = 0; i < depth; ++i) {
        program.push_back("IF A");
        program.push_back("ELSE");
    }
    for (int i = 0; i < depth; ++i) program.push_back("END_IF");
    BlockTables t;
    ASSERT_EQ(runStructureChecks(program, t), 0);
    ASSERT_EQ(t.ifs.size(), static_cast<size_t>(depth));
    for (int i : {0, 1, depth / 2, depth - 1}) {
        EXPECT_EQ(t.ifs[i].ifLine, 2 * i);
        EXPECT_EQ(t.ifs[i].elseLine, 2 * i + 1);
        EXPECT_EQ(t.ifs[i].endIfLine, 3 * depth - 1 - i);
    }
}

}  // namespace
}  // namespace zx
