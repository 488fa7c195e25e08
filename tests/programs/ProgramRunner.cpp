#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace zx::test {

void expectPrograms(const std::vector<ProgramCase>& cases)
{
    for (const ProgramCase& c : cases) {
        ProgramDir dir;
        const RunResult r = dir.runProgram(c.source, c.input);
        EXPECT_TRUE(r.finished) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
    }
}

}  // namespace zx::test
