// The media players and the editor link's socket are libraries of their own,
// libzoltravex-media.so and libzoltravex-link.so beside zoltravex: zoltravex
// links neither Qt Multimedia nor Qt Network, a program that makes no media
// object and plays nothing never loads them, and a missing library is
// reported, never a crash.
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

std::string neededLibraries(const QString& file) { return toolOutput("readelf", {"-d", file}); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MediaAndLinkLibraries, ZoltravexLinksNeitherQtMultimediaNorQtNetwork)
{
    const std::string needed = neededLibraries(ZX_BINARY);
    ASSERT_TRUE(contains(needed, "(NEEDED)")) << needed;
    EXPECT_FALSE(contains(needed, "libQt6Multimedia")) << needed;
    EXPECT_FALSE(contains(needed, "libQt6Network")) << needed;
    EXPECT_FALSE(contains(needed, "libpulse")) << needed;
    EXPECT_TRUE(contains(neededLibraries(ZX_MEDIA_LIBRARY), "[libQt6Multimedia.so"));
    EXPECT_TRUE(contains(neededLibraries(ZX_LINK_LIBRARY), "[libQt6Network.so"));
}

TEST(MediaAndLinkLibraries, MediaObjectsAndTheSoundFamilyLoadThePlayers)
{
    struct Case {
        const char* name;
        std::string source;
        bool loads;
    } cases[] = {
        {"printing", "PRINT 1\n", false},
        {"other objects", "BUTTON 1\nEDIT 2\nTIMER 3\nPRINT 1\n", false},
        {"a sound object", "SOUND 1\nPRINT 1\n", true},
        {"a movie object", "MOVIE 1\nPRINT 1\n", true},
        {"a beep", "BEEP\nPRINT 1\n", true},
        {"playing what is not a sound", "LABEL E\nON_ERROR_GOTO E\nPLAY 1\nE:\nPRINT 1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env;
        env.insert("PULSE_SERVER", "/nonexistent/no-server");  // BEEP finds no output and says nothing
        const LoaderTracedRun run = runTracingTheLoader(c.source, {"--headless", "prog.bas"}, env);
        EXPECT_EQ(run.result.out, "1\n");
        EXPECT_EQ(run.result.exitCode, 0);
        EXPECT_EQ(run.opened("libzoltravex-media.so"), c.loads);
        EXPECT_EQ(run.opened("libQt6Multimedia.so"), c.loads);
        EXPECT_FALSE(run.opened("libzoltravex-link.so"));
        // Qt Multimedia needs Qt Network: it comes with the players only.
        EXPECT_EQ(run.opened("libQt6Network.so"), c.loads);
    }
}

TEST(MediaAndLinkLibraries, WithoutThePlayersMediaObjectsStayAndSoundsAreNotAvailable)
{
    ProgramDir dir;
    dir.write("prog.bas", "LABEL E\nSOUND 1\nMOVIE 2\nPRINT NUMBER_OBJECTS\nON_ERROR_GOTO E\nPLAY 1\nE:\n"
                          "PRINT ERROR_NUMBER\nOFF_ERROR_GOTO\nBEEP\n");
    const RunResult r = dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless", "prog.bas"});
    EXPECT_EQ(r.out, "2\n32\n");
    // Said once, however many media lines the program runs.
    EXPECT_EQ(r.err, "zoltravex: the media library " + dir.file("libzoltravex-media.so").toStdString() +
                         " is missing; sounds and movies do not play\n"
                         "(32) Illegal Instruction : BEEP Not Available Yet. Line : 10\n");
    EXPECT_EQ(r.exitCode, 1);

    // A library that is not one is named with the loader's reason.
    dir.write("junk.so", std::string(4096, 'x'));
    dir.write("prog.bas", "SOUND 1\nPRINT 1\n");
    QProcessEnvironment chosen;
    chosen.insert("ZOLTRAVEX_MEDIA_LIBRARY", dir.file("junk.so"));
    const RunResult junk = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, chosen);
    EXPECT_EQ(junk.out, "1\n");
    EXPECT_TRUE(contains(junk.err, "zoltravex: cannot load the media library " + dir.file("junk.so").toStdString() +
                                       ": "))
        << junk.err;
    EXPECT_TRUE(contains(junk.err, "invalid ELF header; sounds and movies do not play\n")) << junk.err;
}

TEST(MediaAndLinkLibraries, WithoutTheLinkTheRuntimeCannotServeTheEditor)
{
    ProgramDir dir;
    QProcessEnvironment env;
    env.insert("ZOLTRAVEX_SOCKET_NAME", dir.file("link"));
    const RunResult r = dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless"}, {}, env);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "zoltravex: the editor link " + dir.file("libzoltravex-link.so").toStdString() +
                         " is missing; the runtime cannot serve the editor\n"
                         "zoltravex: cannot open the editor link: libzoltravex-link.so does not load\n");
    // A program given on the command line needs no link.
    dir.write("prog.bas", "PRINT 1\n");
    EXPECT_EQ(dir.run(dir.lonelyCopy(ZX_BINARY), {"--headless", "prog.bas"}).out, "1\n");
}

}  // namespace
}  // namespace zx::test
