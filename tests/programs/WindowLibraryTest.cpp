// The windows are libzoltravex-gui.so beside zoltravex, which links neither
// Qt Widgets nor Qt Gui. A headless program loads them the first time it
// needs them; what it printed before then is on FORM0 as if they had been
// there from the start. Without the library a headless program that only
// prints still runs, and the rest is reported.
#include <QImage>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether the first printed line ("first line" in black at the top left) is there.
bool showsTheFirstLine(const QImage& shot)
{
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 80; ++x)
            if (qGray(shot.pixel(x, y)) < 80) return true;
    return false;
}

TEST(WindowLibrary, ZoltravexLinksNeitherQtWidgetsNorQtGui)
{
    const std::string needed = toolOutput("readelf", {"-d", ZX_BINARY});
    ASSERT_TRUE(contains(needed, "[libQt6Core.so")) << needed;
    EXPECT_FALSE(contains(needed, "libQt6Widgets")) << needed;
    EXPECT_FALSE(contains(needed, "libQt6Gui")) << needed;
    const QString library = QFileInfo(ZX_BINARY).dir().filePath("libzoltravex-gui.so");
    EXPECT_TRUE(contains(toolOutput("readelf", {"-d", library}), "[libQt6Widgets.so"));
    // The windows run on zoltravex's own code: one copy, the executable's.
    const std::string statement = "zx::Runtime::reportError(";
    EXPECT_TRUE(contains(toolOutput("nm", {"-DC", "--defined-only", ZX_BINARY}), statement));
    EXPECT_FALSE(contains(toolOutput("nm", {"-DC", "--defined-only", library}), statement));
}

TEST(WindowLibrary, AHeadlessProgramLoadsTheWindowsWhenItNeedsThem)
{
    struct Case {
        const char* name;
        std::string source;
        std::string out;
        bool loads;
    } cases[] = {
        {"arithmetic and printing", "DIM A\nA = 2 / 3\nPRINT A; \" \";\nPRINT_LOCATE 10, 10\nPRINT 1\n",
         "0.666666666666667 1\n", false},
        {"files", "FILE_OPEN_WRITE 1,\"t.txt\"\nFILE_WRITELN 1,\"x\"\nFILE_CLOSE 1\nPRINT FILE_EXISTS(\"t.txt\")\n",
         "1\n", false},
        {"an error", "PRINT \"a\";\nFOO\n", "a\n", false},
        {"lines far below FORM0", "DIM I%\nFOR I% = 1 TO 9000\nPRINT I%\nNEXT I%\nPRINT_LOCATE 0, 0\nPRINT \"top\"\n",
         [] {
             std::string out;
             for (int i = 1; i <= 9000; ++i) out += std::to_string(i) + "\n";
             return out + "top\n";
         }(),
         false},
        {"an object", "BUTTON 1\nPRINT NUMBER_OBJECTS\n", "1\n", true},
        {"a function of the windows", "DIM C\nC = COLOR_PIXEL_RED(0, 1, 1)\nPRINT C\n", "239\n", true},
        {"a message", "MESSAGE \"hi\"\n", "hi\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoaderTracedRun run = runTracingTheLoader(c.source);
        EXPECT_EQ(run.result.out, c.out);
        EXPECT_EQ(run.opened("libzoltravex-gui.so"), c.loads);
        EXPECT_EQ(run.opened("libQt6Widgets.so"), c.loads);
    }
}

// A program whose windows show: it shows them a moment into a long run,
// never when it ends at once (TERMINATE), and at the end of a short run.
TEST(WindowLibrary, ShownWindowsLoadWhenDue)
{
    struct Case {
        const char* name;
        std::string source;
        bool loads;
    } cases[] = {
        {"a short run that terminates", "PRINT 1\nTERMINATE\n", false},
        {"a long run", "DIM I%\nFOR I% = 1 TO 30000000\nNEXT I%\nTERMINATE\n", true},
        {"a wait", "WAIT 1\nTERMINATE\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env;
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const LoaderTracedRun run = runTracingTheLoader(c.source, {"prog.bas"}, env);
        EXPECT_EQ(run.result.exitCode, 0);
        EXPECT_EQ(run.opened("libzoltravex-gui.so"), c.loads);
    }
    // At the end of a short run FORM0 shows what it printed.
    ProgramDir dir;
    dir.write("prog.bas", "PRINT \"first line\"\n");
    QProcessEnvironment env;
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const RunResult r = dir.run(ZX_BINARY, {"--screenshot", "shot.png", "prog.bas"}, {}, env, 3000);
    EXPECT_FALSE(r.finished);  // FORM0 stays until it is closed
    EXPECT_TRUE(showsTheFirstLine(QImage(dir.file("shot.png"))));
}

// The same prints, with the windows loaded before them (PRINT_TARGET_IS
// needs them and changes nothing) and after them: the same text on standard
// output and the same picture, also past the prints kept before the windows
// load anyway, and with an error after a line left open.
TEST(WindowLibrary, PrintsBeforeTheWindowsLoadShowOnFormZero)
{
    const std::string prints =
        "DIM I%\nPRINT \"first\";\nPRINT \" line\"\nPRINT_LOCATE 200, 100\nPRINT \"placed\";\n"
        "PRINT_Y_LOCATE 150\nPRINT \"below\"\nPRINT_X_LOCATE 300\nPRINT 3.5\n";
    const std::string many = "FOR I% = 1 TO 5000\nPRINT_LOCATE I% / 10, 300\nPRINT I%;\nNEXT I%\n";
    struct Case {
        const char* name;
        std::string body;
        std::string end;
    } cases[] = {
        {"a few prints", prints, ""},
        {"more prints than are kept", prints + many, ""},
        {"lines far below FORM0", prints + "FOR I% = 1 TO 9000\nPRINT \"down\"; I%\nNEXT I%\nPRINT_LOCATE 0, 200\nPRINT \"back\"\n", ""},
        {"an error after an open line", prints + "PRINT \"open\";\n", "FOO\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramDir dir;
        dir.write("first.bas", "PRINT_TARGET_IS 0\n" + c.body + c.end);
        dir.write("after.bas", c.body + "PRINT_TARGET_IS 0\n" + c.end);
        const RunResult first = dir.run(ZX_BINARY, {"--headless", "--screenshot", "first.png", "first.bas"});
        const RunResult after = dir.run(ZX_BINARY, {"--headless", "--screenshot", "after.png", "after.bas"});
        EXPECT_EQ(after.out, first.out);
        EXPECT_EQ(after.err.empty(), first.err.empty()) << first.err << after.err;
        EXPECT_EQ(after.exitCode, first.exitCode);
        const QImage a(dir.file("first.png")), b(dir.file("after.png"));
        ASSERT_FALSE(a.isNull());
        EXPECT_TRUE(showsTheFirstLine(a));
        EXPECT_TRUE(a == b);
    }
    // Without any statement of the windows, the screenshot loads them at the end.
    ProgramDir dir;
    dir.write("prog.bas", prints);
    dir.write("first.bas", "PRINT_TARGET_IS 0\n" + prints);
    EXPECT_EQ(dir.run(ZX_BINARY, {"--headless", "--screenshot", "prog.png", "prog.bas"}).exitCode, 0);
    EXPECT_EQ(dir.run(ZX_BINARY, {"--headless", "--screenshot", "first.png", "first.bas"}).exitCode, 0);
    EXPECT_TRUE(QImage(dir.file("prog.png")) == QImage(dir.file("first.png")));
}

TEST(WindowLibrary, WithoutItOnlyWindowlessProgramsRun)
{
    ProgramDir dir;
    const QString alone = dir.lonelyCopy(ZX_BINARY, true);
    const std::string missing =
        "zoltravex: the window library " + dir.file("libzoltravex-gui.so").toStdString() + " is missing; windows are not available\n";
    dir.write("prog.bas", "PRINT 1\n");
    RunResult r = dir.run(alone, {"--headless", "prog.bas"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);

    dir.write("prog.bas", "PRINT 1\nBUTTON 1\nPRINT 2\n");
    r = dir.run(alone, {"--headless", "prog.bas"});
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, missing + "(32) Illegal Instruction : BUTTON Not Available Yet. Line : 2\n");
    EXPECT_EQ(r.exitCode, 1);

    // A program whose windows would show says so on standard error too.
    QProcessEnvironment env;
    env.insert("QT_QPA_PLATFORM", "offscreen");
    r = dir.run(alone, {"prog.bas"}, {}, env);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, missing + "(32) Illegal Instruction : BUTTON Not Available Yet. Line : 2\n");
    EXPECT_EQ(r.exitCode, 1);
}

}  // namespace
}  // namespace zx::test
