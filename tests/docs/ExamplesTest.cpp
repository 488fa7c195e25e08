// Every example program of the guide and the reference runs headless and does
// what its REM expect:, REM error:, REM exit: and REM input: lines say. One
// test per reference page, one for the guide's inline examples and one per
// chapter program in examples/guide/ (which the guide shows word for word).
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "ProgramRunner.h"
#include "Reference.h"

namespace zx::test {
namespace {

// The parallel port's examples run on the fake port library of the tests:
// no example touches a real port.
[[maybe_unused]] const bool kFakePort = qputenv("ZOLTRAVEX_PORT_LIBRARY", ZX_FAKE_PORT);

void expectExample(const docs::Example& example, const std::string& where)
{
    SCOPED_TRACE(where + ", example under \"" + example.heading + "\":\n" + example.source);
    const Expectation want = readExpectation(example.source);
    ProgramDir dir;
    const RunResult r = dir.runProgram(example.source, want.input);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.out, want.out);
    EXPECT_EQ(r.err, want.err);
    EXPECT_EQ(r.exitCode, want.exitCode);
}

class ExamplesOfPage : public ::testing::Test {
public:
    ExamplesOfPage(std::string path, bool built) : path_(std::move(path)), built_(built) {}
    void TestBody() override
    {
        // The examples of a family not built yet run once it is marked built.
        if (!built_) GTEST_SKIP() << path_ << ": the family is not built yet";
        std::string text;
        ASSERT_TRUE(docs::readTextFile(path_, text)) << path_;
        const std::vector<docs::Example> examples = docs::examplesIn(text);
        for (const docs::Example& e : examples) {
            if (e.file.empty()) {
                expectExample(e, path_);
                continue;
            }
            // A block that shows a program file: the file itself runs in its own test.
            std::string file;
            ASSERT_TRUE(docs::readTextFile(std::string(ZX_SOURCE_DIR) + "/" + e.file, file)) << e.file;
            EXPECT_EQ(e.source, file) << path_ << " shows " << e.file << " differently from the file";
        }
    }

private:
    std::string path_;
    bool built_;
};

class GuideProgram : public ::testing::Test {
public:
    explicit GuideProgram(std::string relative) : relative_(std::move(relative)) {}
    void TestBody() override
    {
        docs::Example e;
        ASSERT_TRUE(docs::readTextFile(std::string(ZX_SOURCE_DIR) + "/" + relative_, e.source));
        e.heading = relative_;
        expectExample(e, relative_);
        // Each chapter program is shown in the guide.
        std::string guide;
        ASSERT_TRUE(docs::readTextFile(std::string(ZX_DOCS_DIR) + "/guide.md", guide));
        EXPECT_NE(guide.find("```basic " + relative_ + "\n"), std::string::npos)
            << relative_ << " is not shown in docs/guide.md";
    }

private:
    std::string relative_;
};

std::string testName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace

void registerExampleTests()
{
    auto add = [](const std::string& name, auto make) {
        ::testing::RegisterTest("DocExamples", testName(name).c_str(), nullptr, nullptr, __FILE__, __LINE__, make);
    };
    const std::string docsDir = ZX_DOCS_DIR;
    add("guide", [docsDir]() -> ::testing::Test* { return new ExamplesOfPage(docsDir + "/guide.md", true); });
    docs::Reference ref;
    std::string error;
    if (ref.load(docsDir + "/reference", error)) {
        for (const docs::Page& page : ref.pages) {
            const std::string path = docsDir + "/reference/" + page.file;
            const bool built = page.built;
            add("reference_" + page.file,
                [path, built]() -> ::testing::Test* { return new ExamplesOfPage(path, built); });
        }
    }
    const QStringList programs =
        QDir(QString(ZX_SOURCE_DIR) + "/examples/guide").entryList({"*.bas"}, QDir::Files, QDir::Name);
    for (const QString& p : programs) {
        const std::string relative = "examples/guide/" + p.toStdString();
        add(relative, [relative]() -> ::testing::Test* { return new GuideProgram(relative); });
    }
}

}  // namespace zx::test
