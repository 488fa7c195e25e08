// The real binary plays on a private PulseAudio server: sounds, MIDI files,
// MIDI notes and the beep each leave a recording of the sink that is not
// silent; a MIDI output that cannot be used gives error 133.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QThread>
#include <cmath>
#include <cstring>

#include "PulseServer.h"
#include "ProgramRunner.h"
#include "TestMedia.h"
#include "app/EditorLink.h"

namespace zx::test {
namespace {

// gtest builds a fresh fixture for each test, so every test gets its own server and program
// folder.
class Sound : public ::testing::Test {
protected:
    // Without a server none of the checks mean anything, so the failure text says why it could not
    // start.
    void SetUp() override { ASSERT_TRUE(server.ready()) << server.failure().toStdString(); }

    // Runs `source` headless, playing on the server, while recording its sink.
    RunResult runRecorded(const std::string& source, std::vector<int16_t>& samples)
    {
        // The recording starts before the program is written or run, so it covers the whole run.
        MonitorRecording recording(server);
        EXPECT_TRUE(recording.started());
        dir.write("prog.bas", source);
        const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, server.clientEnvironment());
        // The 300 ms pause also lengthens the recording for the size check below.
        QThread::msleep(300);  // what the sink still had to play
        samples = recording.stop();
        return r;
    }

    PulseServer server;
    ProgramDir dir;
};

TEST_F(Sound, EachWayOfPlayingLeavesARecordingThatIsNotSilent)
{
    dir.write("tone.wav", toneWav());
    dir.write("note.mid", noteMidi());
    struct Case {
        const char* name;
        std::string program;
        // An expected peak range from 0 to 1, inclusive at both ends.
        double lowest, highest;  // the peak level expected
    };
    // The null sink's silence records as zero samples, so playing nothing must give a peak of
    // exactly 0.
    const Case cases[] = {
        {"nothing played", "WAIT 300", 0, 0},
        {"PLAY_WAIT of a WAV tone", "SOUND 1\nFILE_LOAD 1,\"tone.wav\"\nPLAY_WAIT 1", 0.1, 1},
        {"a MIDI file in a SOUND", "SOUND 1\nFILE_LOAD 1,\"note.mid\"\nPLAY 1\nWAIT 1500", 0.01, 1},
        // Loud enough to be heard clearly, with room for a chord.
        {"MIDI_PLAY 60,4", "MIDI_ON\nMIDI_PLAY 60,4\nMIDI_OFF", 0.1, 0.5},
        {"BEEP", "BEEP\nWAIT 600", 0.1, 1},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> samples;
        // The appended PRINT shows that the program reached its end without an error.
        const RunResult r = runRecorded(c.program + "\nPRINT \"done\"\n", samples);
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.out, "done\n") << c.name;
        EXPECT_EQ(r.exitCode, 0) << c.name;
        // More than half a second at 44100 Hz, that is over 22050 samples.
        EXPECT_GT(samples.size(), 44100u / 2) << c.name;
        const double peak = peakLevel(samples);
        // Printing the peaks helps in choosing the bounds.
        if (qEnvironmentVariableIsSet("ZX_SHOW_LEVELS")) std::printf("%s: peak %.3f\n", c.name, peak);
        EXPECT_GE(peak, c.lowest) << c.name;
        EXPECT_LE(peak, c.highest) << c.name;
    }
}

TEST_F(Sound, NoUsableMidiOutputGives133)
{
    // A file that starts like a RIFF sound font, followed only by filler bytes.
    dir.write("damaged.sf2", std::string("RIFF\x20\0\0\0sfbkLIST", 16) + std::string(64, '\x7f'));
    dir.write("empty-alsa.conf", "");
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> env;
    };
    // Each case overrides its own variables on top of the server's client environment.
    const Case cases[] = {
        {"no audio output reachable",
         {{"PULSE_SERVER", dir.file("no-server")}, {"ALSA_CONFIG_PATH", dir.file("empty-alsa.conf")}}},
        {"a sound font that does not exist", {{"ZOLTRAVEX_SOUNDFONT", dir.file("none.sf2")}}},
        {"a damaged sound font", {{"ZOLTRAVEX_SOUNDFONT", dir.file("damaged.sf2")}}},
        {"a sequencer port that does not exist", {{"ZOLTRAVEX_MIDI_PORT", "no such port"}}},
    };
    // Only MIDI_ON runs. Its error stops the program before PRINT, so standard output stays empty.
    dir.write("prog.bas", "MIDI_ON\nPRINT \"on\"\n");
    for (const Case& c : cases) {
        QProcessEnvironment env = server.clientEnvironment();
        for (const auto& [name, value] : c.env) env.insert(name, value);
        const RunResult r = dir.run(ZX_BINARY, {"--headless", "prog.bas"}, {}, env);
        EXPECT_EQ(r.err, "(133) Not Possible to use MIDI Output. Line : 1\n") << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.exitCode, 1) << c.name;
    }
}

TEST_F(Sound, TheSecondRunOverTheEditorLinkSwitchesMidiOnAgain)
{
    // Including the test's pid keeps concurrent test runs from sharing a socket name.
    const QString name = QStringLiteral("zoltravex-midi-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZOLTRAVEX_SOCKET_NAME", name);
    env.insert("PULSE_SERVER", server.address());
    QProcess runtime;
    runtime.setProcessEnvironment(env);
    runtime.setWorkingDirectory(dir.path());
    runtime.start(ZX_BINARY, {"--headless"});
    ASSERT_TRUE(runtime.waitForStarted(10000));
    QLocalSocket socket;
    // Up to 100 attempts while the runtime brings up its socket.
    for (int i = 0; i < 100 && socket.state() != QLocalSocket::ConnectedState; ++i) {
        socket.connectToServer(name);
        if (!socket.waitForConnected(200)) QThread::msleep(50);
    }
    ASSERT_EQ(socket.state(), QLocalSocket::ConnectedState);
    // The first run leaves MIDI on; the second finds it off.
    socket.write(encodeFrame(kProgramFrame, "MIDI_ON\nMIDI_PLAY 60,10\nPRINT \"first\"\n"));
    socket.flush();
    // Gives the first program time to run before the second is sent.
    QThread::msleep(1500);
    socket.write(encodeFrame(kProgramFrame, "MIDI_ON\nMIDI_PLAY 64,10\nPRINT \"second\"\nTERMINATE\n"));
    socket.flush();
    QByteArray frames;
    // Collects frames until the runtime exits after TERMINATE, for at most about 100 waits of 100
    // ms.
    for (int i = 0; i < 100 && runtime.state() == QProcess::Running; ++i) {
        socket.waitForReadyRead(100);
        frames += socket.readAll();
    }
    frames += socket.readAll();
    ASSERT_TRUE(runtime.waitForFinished(5000));
    // One frame only: "-2/Close" from TERMINATE, no error.
    EXPECT_EQ(frames.mid(8).toStdString(), "-2/Close");
    // Both runs print, so the second MIDI_ON did not fail.
    EXPECT_EQ(runtime.readAllStandardOutput().toStdString(), "first\nsecond\n");
}

}  // namespace
}  // namespace zx::test
