/*
 * Turns a program's own REM lines into what it must print and how it must end, and runs a list of
 * cases through ProgramDir::runProgram, checking for each one that it finished and comparing
 * standard output, standard error and exit status.
 */
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zx::test {

Expectation readExpectation(const std::string& source)
{
    Expectation e;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        std::string_view line(source.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        // Takes the rest of a line that starts with key, drops one space after the key, and
        // appends it to into as one newline-ended line, so "REM expect: 42" adds "42\n".
        auto take = [&](std::string_view key, std::string& into) {
            if (!line.starts_with(key)) return false;
            line.remove_prefix(key.size());
            if (line.starts_with(' ')) line.remove_prefix(1);
            into.append(line).push_back('\n');
            return true;
        };
        std::string exitText;
        if (take("REM expect:", e.out) || take("REM error:", e.err) || take("REM input:", e.input)) continue;
        // exitText is new for each line, so stoi reads only this line's number, and a later REM
        // exit line replaces an earlier one.
        if (take("REM exit:", exitText)) e.exitCode = std::stoi(exitText);
    }
    // -1 means no REM exit line was seen: the status is then 1 if any error line was given, else
    // 0.
    if (e.exitCode < 0) e.exitCode = e.err.empty() ? 0 : 1;
    return e;
}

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
