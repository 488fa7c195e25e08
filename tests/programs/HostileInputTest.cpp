// Programs made to hurt the runtime: they end with their output or a numbered
// error, within bounded memory.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressLimitWorks = false;  // the sanitizer reserves terabytes of address space
#else
constexpr bool kAddressLimitWorks = true;
#endif

// Runs prog.bas headless with the address space bounded to `megabytes`.
RunResult runBounded(const ProgramDir& dir, const std::string& source, int megabytes)
{
    dir.write("prog.bas", source);
    const QString limit = kAddressLimitWorks ? QString("ulimit -v %1; ").arg(megabytes * 1024) : QString();
    return dir.run("/bin/sh", {"-c", limit + "exec \"$0\" --headless prog.bas", ZX_BINARY});
}

TEST(HostileInput, ManyStatementsOnOneLineTakeMemoryInProportion)
{
    // 100,000 statements on one line (700 KB): each piece keeps only its own text.
    std::string source = "DIM A\n";
    for (int i = 0; i < 100000; ++i) source += "A=A+1:";
    source += "PRINT A\n";
    ProgramDir dir;
    const RunResult r = runBounded(dir, source, 3072);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.out, "100000\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
}

TEST(HostileInput, HugeCountsOnFilesTakeNoHugeMemory)
{
    // A 2 GB count on a 7-byte file, and a 2 GB wide write, within 1 GB.
    ProgramDir dir;
    dir.write("seven.txt", "1234567");
    const RunResult r = runBounded(dir,
                                   "DIM S$\nFILE_OPEN_READ 1, \"seven.txt\"\nFILE_READBUF 1, S$, 2147483647\n"
                                   "PRINT LEN(S$)\nFILE_OPEN_WRITE 2, \"wide.txt\"\nFILE_WRITEBUF 2, \"x\", 2147483647\n",
                                   1024);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.out, "7\n");
    EXPECT_EQ(r.err, "(52) Not Correct String Expression : . Line : 6\n");
    EXPECT_EQ(dir.read("wide.txt"), "");
}

TEST(HostileInput, OneLineIfChainsSplitLikeShortOnes)
{
    // Each THEN with statements after it opens a block that ends with the line.
    ProgramDir dir;
    const RunResult r = dir.runProgram("DIM A\nIF A=0 THEN IF A=0 THEN A=1: A=A+1: PRINT A\nIF A=0 THEN PRINT 9: PRINT 8\n"
                                       "PRINT \"a: b\": PRINT \"x THEN\"");
    EXPECT_EQ(r.out, "2\na: b\nx THEN\n");
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace zx::test
