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
