#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

TEST(CommandLine, HelpVersionAndUsageErrors)
{
    ProgramDir dir;
    RunResult help = dir.run(ZX_BINARY, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: zoltravex"), std::string::npos);
    RunResult version = dir.run(ZX_BINARY, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zoltravex 0.9.21i4\n");
    for (const QStringList& bad : {QStringList{"--frobnicate"}, QStringList{"--screenshot"},
                                   QStringList{"--bundle", "x.bas"}, QStringList{"-o", "x"}}) {
        RunResult r = dir.run(ZX_BINARY, bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_NE(r.err.find("zoltravex: "), std::string::npos);
    }
    RunResult missing = dir.run(ZX_BINARY, {"--headless", "missing.bas"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("missing.bas"), std::string::npos);
}

TEST(CommandLine, HeadlessRunsPrintAndReportErrors)
{
    expectPrograms({
        {"print", "PRINT \"Hello\"\nPRINT 1+2", "Hello\n3\n", "", 0},
        {"stay on line", "PRINT \"a\";\nPRINT \"b\"", "ab\n", "", 0},
        {"untrapped error", "PRINT \"x\"\nFOO BAR\nPRINT \"never\"", "x\n",
         "(32) Illegal Instruction. Line : 2\n", 1},
        {"structure error", "IF 1=1\nPRINT 1", "", "(6) More IF than END_IF\n", 1},
        {"empty program", "", "", "", 0},
        {"french", "ERROR_FRENCH\nDIM A\nA=", "", "(29) Expression Arithm\xc3\xa9tique Incorrecte : . Line : 3\n", 1},
        {"end keeps exit 0", "PRINT 1\nEND\nPRINT 2", "1\n", "", 0},
        {"stop answered yes", "PRINT 1\nSTOP\nPRINT 2", "1\nSTOP at line 2. Continue or Not ?\n2\n", "", 0},
        {"utf8 source", "PRINT \"caf\xc3\xa9\"", "caf\xc3\xa9\n", "", 0},
    });
}

TEST(CommandLine, ProgramArguments)
{
    ProgramDir dir;
    RunResult r = dir.runProgram("PRINT PARAM_NUMBER\nPRINT PARAM_VALUE$(2)", {}, {"one", "two"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2\ntwo\n");
}

}  // namespace
}  // namespace zx::test
