// The 3D engine is a library of its own, libzoltravex-3d.so beside zoltravex,
// loaded the first time a program uses 3D: zoltravex does not link it, a
// program without 3D never loads it, and a missing or broken engine is
// reported, never a crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// True when `part` occurs anywhere in `text`, so a prefix such as "[libosg.so" also matches a
// versioned name in readelf's bracketed list of shared libraries.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads the dynamic sections of both binaries with readelf and their exported symbols with nm.
// Requiring a (NEEDED) entry first keeps an empty or failed readelf output from passing the three
// checks that a library name is absent.
TEST(Engine3DLibrary, ZoltravexLinksNoEngineAndTheEngineNoRuntime)
{
    const std::string needed = toolOutput("readelf", {"-d", ZX_BINARY});
    ASSERT_TRUE(contains(needed, "(NEEDED)")) << needed;
    EXPECT_FALSE(contains(needed, "libosg")) << needed;
    EXPECT_FALSE(contains(needed, "libOpenThreads")) << needed;
    EXPECT_FALSE(contains(needed, "libQt6OpenGL")) << needed;  // Qt6OpenGL and Qt6OpenGLWidgets
    EXPECT_TRUE(contains(toolOutput("readelf", {"-d", ZX_ENGINE3D}), "[libosg.so"));
    // The engine runs on zoltravex's own code: one copy, the executable's.
    const std::string statement = "zx::Runtime::reportError(";
    // nm -DC --defined-only lists the demangled dynamic symbols a binary defines. The executable
    // must export reportError so the engine can resolve it, and the engine must define no copy of
    // its own.
    EXPECT_TRUE(contains(toolOutput("nm", {"-DC", "--defined-only", ZX_BINARY}), statement));
    EXPECT_FALSE(contains(toolOutput("nm", {"-DC", "--defined-only", ZX_ENGINE3D}), statement));
}

// Each case runs with the dynamic loader traced, and `loads` says whether both the engine and OSG
// must be opened. NUMBER_3D_OBJECTS alone prints 0 without loading anything. The loop case loads
// the engine on its first pass and reuses it after that, printing 2*I% for I% = 1, 2, 3 and then a
// count of 3.
TEST(Engine3DLibrary, LoadedByTheFirst3DStatementOrFunction)
{
    struct Case {
        const char* name;
        std::string source;
        std::string out;
        bool loads;
    } cases[] = {
        {"no 3D", "PRINT 1\n", "1\n", false},
        {"the count of 3D objects", "PRINT NUMBER_3D_OBJECTS\n", "0\n", false},
        {"a scene", "SCENE3D 1\n3D_CUBE 1, 1\nPRINT NUMBER_3D_OBJECTS\n", "1\n", true},
        {"an object statement's error", "LABEL E\nON_ERROR_GOTO E\n3D_CUBE 1, 1\nE:\nPRINT ERROR_NUMBER\n", "80\n", true},
        {"a function's error", "LABEL E\nON_ERROR_GOTO E\nPRINT O3D_X_POSITION(1)\nE:\nPRINT ERROR_NUMBER\n", "29\n",
         true},
        // The same lines again once the engine is there.
        {"lines run again", "DIM I%\nFOR I% = 1 TO 3\nSCENE3D I%\n3D_CUBE I%, 1\n3D_X_POSITION I%, 2 * I%\n"
                            "PRINT O3D_X_POSITION(I%)\nNEXT I%\nPRINT NUMBER_3D_OBJECTS\n",
         "2\n4\n6\n3\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoaderTracedRun run = runTracingTheLoader(c.source);
        EXPECT_EQ(run.result.out, c.out);
        EXPECT_EQ(run.result.exitCode, 0);
        EXPECT_EQ(run.opened("libzoltravex-3d.so"), c.loads);
        EXPECT_EQ(run.opened("libosg.so"), c.loads);
    }
}

TEST(Engine3DLibrary, AMissingEngineIsNamedAnd3DIsNotAvailable)
{
    ProgramDir dir;
    dir.write("prog.bas", "LABEL E, F\nON_ERROR_GOTO E\nSCENE3D 1\nE:\nPRINT ERROR_NUMBER\n"
                          "ON_ERROR_GOTO F\nPRINT O3D_X_POSITION(1)\nF:\nPRINT ERROR_NUMBER\n"
                          "PRINT NUMBER_3D_OBJECTS\nOFF_ERROR_GOTO\nPRINT 7\n3D_CUBE 1, 1\n");
    RunResult r = dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless", "prog.bas"});
    EXPECT_EQ(r.out, "32\n29\n0\n7\n");
    // Said once, however many 3D lines the program runs.
    EXPECT_EQ(r.err, "zoltravex: the 3D engine " + dir.file("libzoltravex-3d.so").toStdString() +
                         " is missing; 3D statements are not available\n"
                         "(32) Illegal Instruction : 3D_CUBE Not Available Yet. Line : 13\n");
    EXPECT_EQ(r.exitCode, 1);
    // The function's failure names it as an unbuilt function's does.
    dir.write("prog.bas", "PRINT O3D_Z_SCALE(1)\n");
    EXPECT_TRUE(contains(dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless", "prog.bas"}).err,
                         "(29) Not Correct Arithmetic Expression : Function Not Available Yet: O3D_Z_SCALE. Line : 1\n"));
}

// ZOLTRAVEX_3D_LIBRARY names each broken engine, and the reason is the dynamic loader's own text.
// 4096 'x' bytes are no ELF file, the test library lacks the zoltravexEngine3D entry point, and
// the broken engine needs a symbol nothing defines. Each case prints nothing, reports the path,
// the reason and the SCENE3D error, and exits with 1.
TEST(Engine3DLibrary, ABrokenEngineIsReported)
{
    ProgramDir dir;
    dir.write("junk.so", std::string(4096, 'x'));
    struct Case {
        const char* name;
        QString library;
        std::string why;
    } cases[] = {
        {"not a library", dir.file("junk.so"), "invalid ELF header"},
        {"no entry point", ZX_TEST_LIBRARY, "undefined symbol: zoltravexEngine3D"},
        {"an undefined symbol", ZX_BROKEN_ENGINE3D, "undefined symbol: zx_function_no_library_defines"},
    };
    dir.write("prog.bas", "SCENE3D 1\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment chosen;
        chosen.insert("ZOLTRAVEX_3D_LIBRARY", c.library);
        RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, chosen);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(contains(r.err, "zoltravex: cannot load the 3D engine " + c.library.toStdString() + ": ")) << r.err;
        EXPECT_TRUE(contains(r.err, c.why)) << r.err;
        EXPECT_TRUE(contains(r.err, "; 3D statements are not available\n"
                                    "(32) Illegal Instruction : SCENE3D Not Available Yet. Line : 1\n"))
            << r.err;
        EXPECT_EQ(r.exitCode, 1);
    }
}

// The bundled executable takes no options, so ZOLTRAVEX_HEADLESS asks for the headless run.
// Printing 1 shows that it found an engine and created the cone.
TEST(Engine3DLibrary, AStandAloneExecutableFindsTheEngineOfItsRuntime)
{
    ProgramDir dir;
    dir.write("prog.bas", "SCENE3D 1\n3D_CONE 1, 1, 2\nPRINT NUMBER_3D_OBJECTS\n");
    ASSERT_EQ(dir.run(ZX_BINARY, {"--bundle", "prog.bas", "-o", "app"}).exitCode, 0);
    QProcessEnvironment headless;
    headless.insert("ZOLTRAVEX_HEADLESS", "1");
    RunResult r = dir.run(dir.file("app"), {}, {}, headless);
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
}

// The lone copy has no engine beside it, so its success shows that the library named by
// ZOLTRAVEX_3D_LIBRARY is loaded wherever the executable sits.
TEST(Engine3DLibrary, TheEngineNamedByTheEnvironmentIsUsedFromAnywhere)
{
    ProgramDir dir;
    dir.write("prog.bas", "SCENE3D 1\n3D_SPHERE 1, 2\nPRINT NUMBER_3D_OBJECTS\n");
    QProcessEnvironment chosen;
    chosen.insert("ZOLTRAVEX_3D_LIBRARY", ZX_ENGINE3D);
    RunResult r = dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless", "prog.bas"}, {}, chosen);
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
}  // namespace zx::test
