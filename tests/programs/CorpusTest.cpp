// The program corpus: tests/programs/<family>/*.bas, each a small program that
// states what it must do in its own comment lines:
//   REM expect: TEXT    a line the program prints (standard output)
//   REM error: TEXT     a line on standard error (an error report)
//   REM exit: N         the exit status (default: 1 with an error line, else 0)
//   REM input: TEXT     a line typed at the program's INPUT
// Every program runs headless in a temporary folder of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <string_view>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

struct Expectation {
    std::string out, err, input;
    int exitCode = -1;
};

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
        auto take = [&](std::string_view key, std::string& into) {
            if (!line.starts_with(key)) return false;
            line.remove_prefix(key.size());
            if (line.starts_with(' ')) line.remove_prefix(1);
            into.append(line).push_back('\n');
            return true;
        };
        std::string exitText;
        if (take("REM expect:", e.out) || take("REM error:", e.err) || take("REM input:", e.input)) continue;
        if (take("REM exit:", exitText)) e.exitCode = std::stoi(exitText);
    }
    if (e.exitCode < 0) e.exitCode = e.err.empty() ? 0 : 1;
    return e;
}

class CorpusProgram : public ::testing::Test {
public:
    explicit CorpusProgram(std::string path) : path_(std::move(path)) {}
    void TestBody() override
    {
        QFile file(QString::fromStdString(path_));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path_;
        const std::string source = file.readAll().toStdString();
        const Expectation want = readExpectation(source);
        ProgramDir dir;
        const RunResult r = dir.runProgram(source, want.input);
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(r.out, want.out);
        EXPECT_EQ(r.err, want.err);
        EXPECT_EQ(r.exitCode, want.exitCode);
    }

private:
    std::string path_;
};

// The corpus list is written by CMake from the files present at configure time.
const char* const kCorpus[] = {
#include "corpus_files.inc"
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* relative : kCorpus) {
        const std::string path = std::string(ZX_CORPUS_DIR) + "/" + relative;
        std::string name = relative;
        for (char& c : name)
            if (c == '/' || c == '.' || c == '-') c = '_';
        ::testing::RegisterTest("Corpus", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [path]() -> ::testing::Test* { return new CorpusProgram(path); });
    }
    return true;
}();

}  // namespace
}  // namespace zx::test
