// Closing FORM0 with the window manager, as a user does with the close
// button: the real binary runs a program, and the test asks openbox to close
// the window while the program computes, waits or runs a handler.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace zx::test {
namespace {

class ClosingRun {
public:
    explicit ClosingRun(const std::string& source)
    {
        QFile f(dir_.filePath("prog.bas"));
        f.open(QIODevice::WriteOnly);
        f.write(source.data(), static_cast<qint64>(source.size()));
        f.close();
        process_.setWorkingDirectory(dir_.path());
        process_.start(ZX_BINARY, {"prog.bas"});
    }
    ~ClosingRun()
    {
        if (process_.state() != QProcess::NotRunning) process_.kill(), process_.waitForFinished(2000);
    }
    // Waits until the program has written file `name`.
    bool waitForFile(const QString& name, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(dir_.filePath(name))) {
            if (t.elapsed() > ms || process_.state() == QProcess::NotRunning) return false;
            QThread::msleep(20);
        }
        return true;
    }
    // Asks the window manager to close FORM0 (captioned "zxclose").
    static bool closeForm0() { return QProcess::execute("wmctrl", {"-c", "zxclose"}) == 0; }
    // Waits for the process to end; true when it ended of itself with status 0.
    bool endsWithin(int ms)
    {
        return process_.waitForFinished(ms) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    std::string read(const QString& name) const
    {
        QFile f(dir_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
};

// Program pieces: FORM0's caption, marker files, a computation of minutes.
const std::string kStart = "CAPTION 0, \"zxclose\"\nDIM I\n";
std::string mark(const std::string& name, const std::string& text = "x")
{
    return "FILE_OPEN_WRITE 1, \"" + name + "\"\nFILE_WRITELN 1, \"" + text + "\"\nFILE_CLOSE 1\n";
}
const std::string kLongLoop = "FOR I = 1 TO 2000000000\nNEXT I\n";

TEST(Closing, Form0ClosedEndsARunningProgramAndRunsItsCloseHandler)
{
    struct Case { const char* name; std::string program; const char* saved; };
    const std::vector<Case> cases = {
        {"long FOR loop, no close handler", kStart + mark("started.txt") + kLongLoop + mark("after.txt"), "<none>"},
        {"long FOR loop, close handler",
         kStart + "LABEL SAVE\nON_CLOSE 0, SAVE\n" + mark("started.txt") + kLongLoop + mark("after.txt") +
             "END\nSAVE:\nWAIT 300\n" + mark("saved.txt", "saved") + "RETURN",
         "saved\r\n"},
        {"long WAIT, close handler",
         kStart + "LABEL SAVE\nON_CLOSE 0, SAVE\n" + mark("started.txt") + "WAIT 30000\n" + mark("after.txt") +
             "END\nSAVE:\n" + mark("saved.txt", "saved") + "RETURN",
         "saved\r\n"},
        {"INPUT waiting for keys, close handler",
         kStart + "DIM S$\nLABEL SAVE\nON_CLOSE 0, SAVE\n" + mark("started.txt") + "INPUT S$\n" + mark("after.txt") +
             "END\nSAVE:\n" + mark("saved.txt", "saved") + "RETURN",
         "saved\r\n"},
        {"a timer handler busy computing",
         kStart + "LABEL SAVE\nLABEL BUSY\nON_CLOSE 0, SAVE\nTIMER 1\nTIMER_INTERVAL 1, 50\nON_TIMER 1, BUSY\nEND\n"
                  "BUSY:\nTIMER_OFF 1\n" + mark("started.txt") + kLongLoop + mark("after.txt") + "RETURN\n"
                  "SAVE:\n" + mark("saved.txt", "saved") + "RETURN",
         "saved\r\n"},
    };
    for (const Case& c : cases) {
        ClosingRun run(c.program);
        ASSERT_TRUE(run.waitForFile("started.txt")) << c.name;
        QThread::msleep(200);
        ASSERT_TRUE(ClosingRun::closeForm0()) << c.name;
        EXPECT_TRUE(run.endsWithin(5000)) << c.name;
        EXPECT_EQ(run.read("saved.txt"), c.saved) << c.name;
        // The interrupted run went no further than its next line.
        EXPECT_EQ(run.read("after.txt"), "<none>") << c.name;
    }
}

TEST(Closing, ASecondCloseEndsTheCloseHandlerAtOnce)
{
    ClosingRun run(kStart + "LABEL SAVE\nON_CLOSE 0, SAVE\nEND\nSAVE:\n" + mark("closing.txt") + "WAIT 20000\n" +
                   mark("saved.txt") + "RETURN");
    ASSERT_TRUE(run.waitForFile("prog.bas"));
    QThread::msleep(1000);
    ASSERT_TRUE(ClosingRun::closeForm0());
    ASSERT_TRUE(run.waitForFile("closing.txt"));
    ASSERT_TRUE(ClosingRun::closeForm0());
    EXPECT_TRUE(run.endsWithin(5000));
    EXPECT_EQ(run.read("saved.txt"), "<none>");
}

}  // namespace
}  // namespace zx::test
