// Sound and movie objects made headless, on a machine without a sound card,
// given damaged media: standard error stays free of what the media libraries
// print, whichever of Qt's media backends plays them.
#include <gtest/gtest.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// A wave file whose header promises data that never comes, one cut short,
// and bytes that only look like an MP3 stream.
void writeDamagedMedia(const ProgramDir& dir)
{
    const std::string header("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22);
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes.push_back(static_cast<char>(i));
    dir.write("nodata.wav", header + bytes);
    const std::string cut("RIFF\xff\xff\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data"
                                  "\xff\xff\0\0", 44);
    dir.write("cut.wav", cut + std::string(56, '\x01'));
    std::string mp3(2048, '\0');
    uint32_t state = 7;
    for (char& c : mp3) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    dir.write("noise.mp3", mp3);
}

constexpr const char* kProgram =
    "SOUND 1\nMOVIE 2\nLABEL A, B, C\n"
    "ON_ERROR_GOTO A\nFILE_LOAD 1,\"nodata.wav\"\nA:\n"
    "ON_ERROR_GOTO B\nFILE_LOAD 2,\"cut.wav\"\nB:\n"
    "ON_ERROR_GOTO C\nFILE_LOAD 1,\"noise.mp3\"\nC:\n"
    "WAIT 700\nPRINT \"ok\"\n";

RunResult runWithBackend(const ProgramDir& dir, const char* backend, bool showMessages)
{
    dir.write("prog.bas", kProgram);
    QProcessEnvironment env;
    env.insert("QT_MEDIA_BACKEND", backend);
    if (showMessages) env.insert("ZOLTRAVEX_QT_MESSAGES", "1");
    return dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
}

TEST(MediaChatter, DamagedMediaLeaveStandardErrorEmpty)
{
    for (const char* backend : {"gstreamer", "ffmpeg"}) {
        ProgramDir dir;
        writeDamagedMedia(dir);
        const RunResult r = runWithBackend(dir, backend, false);
        EXPECT_EQ(r.exitCode, 0) << backend;
        EXPECT_EQ(r.out, "ok\n") << backend;
        EXPECT_EQ(r.err, "") << backend;
    }
}

TEST(MediaChatter, TheLibrariesLinesAreThereForWhoeverAsks)
{
    ProgramDir dir;
    writeDamagedMedia(dir);
    const RunResult r = runWithBackend(dir, "ffmpeg", true);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("FFmpeg: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zx::test
