// However a program or the process ends, what the program wrote to its files
// is on the disk (tests/programs/files/full_disk.bas shows a failing write).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <csignal>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

const std::string kWriteLog = "FILE_OPEN_WRITE 1,\"log.txt\"\nFILE_WRITELN 1,\"hello\"\n";
const std::string kWriteBytes = "FILEBIN_OPEN_WRITE 2,\"b.bin\"\nFILEBIN_WRITE 2,65\nFILEBIN_WRITE 2,66\n";

TEST(ProcessEnd, FilesLeftOpenKeepWhatWasWritten)
{
    struct Case {
        const char* name;
        std::string source;
        std::string err;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"end of the program", kWriteLog + kWriteBytes, "", 0},
        {"END", kWriteLog + kWriteBytes + "END\nFILE_CLOSE 1", "", 0},
        {"untrapped error", kWriteLog + kWriteBytes + "FOO BAR", "(32) Illegal Instruction. Line : 6\n", 1},
        {"TERMINATE", kWriteLog + kWriteBytes + "TERMINATE", "", 0},
        {"CHAIN", kWriteLog + kWriteBytes + "CHAIN \"next\"", "", 0},
    };
    for (const Case& c : cases) {
        ProgramDir dir;
        dir.write("next.bas", "PRINT FILE_EXISTS(\"log.txt\")");
        const RunResult r = dir.runProgram(c.source);
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(dir.read("log.txt"), "hello\r\n") << c.name;
        EXPECT_EQ(dir.read("b.bin"), "AB") << c.name;
    }
}

// Starts `source` headless and waits until its log file holds a line.
struct StartedProgram {
    ProgramDir dir;
    QProcess process;

    explicit StartedProgram(const std::string& source)
    {
        dir.write("prog.bas", source);
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        // A test run in the background may have the stop signals ignored;
        // the runtime keeps an ignored signal ignored, so give it the defaults.
        process.setChildProcessModifier([] {
            for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
        });
        process.start(ZX_BINARY, {"--headless", "prog.bas"});
    }
    bool waitForLog()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (dir.read("log.txt") == "hello\r\n") return true;
            QThread::msleep(20);
        }
        return false;
    }
};

TEST(ProcessEnd, StopSignalsKeepFilesAndPrintedText)
{
    // A busy loop that never lets its printed line out by itself.
    const std::string busy = kWriteLog + "PRINT \"ready\"\nWHILE 1=1\nEND_WHILE";
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        StartedProgram p(busy);
        ASSERT_TRUE(p.process.waitForStarted(10000));
        EXPECT_TRUE(p.waitForLog()) << "signal " << sig;
        ::kill(static_cast<pid_t>(p.process.processId()), sig);
        ASSERT_TRUE(p.process.waitForFinished(5000)) << "signal " << sig;
        // The process ends as the signal asks, not with an exit status of its own.
        EXPECT_EQ(p.process.exitStatus(), QProcess::CrashExit) << "signal " << sig;
        if (sig != SIGKILL) {
            EXPECT_EQ(p.process.readAllStandardOutput().toStdString(), "ready\n") << "signal " << sig;
        }
        EXPECT_EQ(p.process.readAllStandardError().toStdString(), "") << "signal " << sig;
    }
}

TEST(ProcessEnd, StopSignalWhileWaitingForInput)
{
    StartedProgram p(kWriteLog + "DIM A$\nPRINT \"ready\";\nINPUT A$");
    ASSERT_TRUE(p.process.waitForStarted(10000));
    ASSERT_TRUE(p.waitForLog());
    ::kill(static_cast<pid_t>(p.process.processId()), SIGTERM);
    ASSERT_TRUE(p.process.waitForFinished(5000));
    EXPECT_EQ(p.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(p.process.readAllStandardOutput().toStdString(), "ready");
}

}  // namespace
}  // namespace zx::test
