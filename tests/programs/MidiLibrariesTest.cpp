// FluidSynth and ALSA are opened by the first MIDI_ON, not linked: a program
// without MIDI starts without them, and where one is missing or damaged
// MIDI_ON fails with 133 after a line naming it, and the program goes on.
#include <QFile>
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// The dynamic loader's account of what it loads (LD_DEBUG=files), on
// standard error with the program's own lines.
RunResult runWithLoaderTrace(const ProgramDir& dir, const std::string& source)
{
    dir.write("prog.bas", source);
    dir.write("empty-alsa.conf", "");
    QProcessEnvironment env;
    env.insert("LD_DEBUG", "files");
    // No audio output reachable: MIDI_ON fails at once and sounds nothing.
    env.insert("PULSE_SERVER", dir.file("no-server"));
    env.insert("ALSA_CONFIG_PATH", dir.file("empty-alsa.conf"));
    return dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
}

TEST(MidiLibraries, TheExecutableDoesNotNeedThem)
{
    QProcess readelf;
    readelf.start("readelf", {"-d", ZX_BINARY});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const std::string dynamic = readelf.readAllStandardOutput().toStdString();
    ASSERT_NE(dynamic.find("(NEEDED)"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("libfluidsynth"), std::string::npos) << dynamic;
    EXPECT_EQ(dynamic.find("libasound"), std::string::npos) << dynamic;
}

TEST(MidiLibraries, OnlyMidiOnLoadsThem)
{
    ProgramDir dir;
    const RunResult plain = runWithLoaderTrace(dir, "PRINT 1\n");
    EXPECT_EQ(plain.out, "1\n");
    ASSERT_NE(plain.err.find("libQt6Core"), std::string::npos) << "no loader trace";
    EXPECT_EQ(plain.err.find("libfluidsynth"), std::string::npos);
    EXPECT_EQ(plain.err.find("libasound"), std::string::npos);

    const RunResult midi = runWithLoaderTrace(dir, "LABEL A\nON_ERROR_GOTO A\nMIDI_ON\nA:\nPRINT 1\n");
    EXPECT_EQ(midi.out, "1\n");
    EXPECT_NE(midi.err.find("libfluidsynth.so.3"), std::string::npos);
}

TEST(MidiLibraries, AMissingOneGives133AndNamesIt)
{
    // A library of the same name found first on LD_LIBRARY_PATH: a file that
    // is not a library, or a real library (the tests' own) without the
    // functions MIDI needs.
    struct Case {
        const char* name;
        const char* file;
        const char* missingFunction;  // null: the file is not a library at all
        const char* port;             // ZOLTRAVEX_MIDI_PORT: the ALSA sequencer instead of FluidSynth
    };
    const Case cases[] = {
        {"FluidSynth not a library", "libfluidsynth.so.3", nullptr, ""},
        {"FluidSynth without its functions", "libfluidsynth.so.3", "fluid_set_log_function", ""},
        {"ALSA not a library", "libasound.so.2", nullptr, "14:0"},
        {"ALSA without its functions", "libasound.so.2", "snd_seq_open", "14:0"},
    };
    // MIDI_ON three times: each failure says why, and the program runs on.
    const std::string source = "LABEL A, B\nON_ERROR_GOTO A\nMIDI_ON\nA:\nPRINT ERROR_NUMBER\n"
                               "ON_ERROR_GOTO B\nMIDI_ON\nB:\nPRINT ERROR_NUMBER\nOFF_ERROR_GOTO\nMIDI_ON\n";
    for (const Case& c : cases) {
        ProgramDir dir;
        QDir(dir.path()).mkdir("lib");
        const QString planted = dir.file(QStringLiteral("lib/") + c.file);
        if (c.missingFunction) ASSERT_TRUE(QFile::copy(ZX_TEST_LIBRARY, planted)) << c.name;
        else dir.write(QStringLiteral("lib/") + c.file, "not a library\n");
        dir.write("prog.bas", source);
        QProcessEnvironment env;
        env.insert("LD_LIBRARY_PATH", dir.file("lib"));
        if (*c.port) env.insert("ZOLTRAVEX_MIDI_PORT", c.port);
        const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);

        const std::string reason = c.missingFunction ? std::string("it has no function ") + c.missingFunction
                                                     : planted.toStdString() + ": file too short";
        const std::string line = std::string("zoltravex: MIDI cannot use ") + c.file + " (" + reason + ")\n";
        EXPECT_EQ(r.out, "133\n133\n") << c.name;
        EXPECT_EQ(r.err, line + line + line + "(133) Not Possible to use MIDI Output. Line : 11\n") << c.name;
        EXPECT_EQ(r.exitCode, 1) << c.name;
    }
}

}  // namespace
}  // namespace zx::test
