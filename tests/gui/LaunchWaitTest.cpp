// EXECUTE_WAIT keeps the windows alive, and closing FORM0 ends the wait
// while the program it started runs on.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "GuiHarness.h"

namespace zx::test {
namespace {

TEST(LaunchWait, ClosingForm0EndsTheWaitAndLeavesTheProgramRunning)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("hold.sh");
    const QString pidFile = dir.filePath("pid.txt");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Exec replaces the shell with sleep under the same process id, so the id written is that
        // of the program still running later.
        f.write(("#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 20\n").toUtf8());
    }
    // The script is started by its path, so it needs the owner's execute bit as well as read.
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    GuiRun r;
    MainWindow& main = r.frontend.mainWindow();
    bool closedDuringWait = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Closes only once the pid file exists and the runtime sits in EXECUTE_WAIT, so the close
        // lands during the wait, not before it.
        if (QFile::exists(pidFile) && r.rt.current && r.rt.current->stmt == Stmt::K_EXECUTE_WAIT) {
            closer.stop();
            closedDuringWait = true;
            main.close();
        }
    });
    closer.start(20);
    QElapsedTimer clock;
    clock.start();
    r.run("LABEL C\nON_CLOSE 0,C\nEXECUTE_WAIT \"" + script.toStdString() + "\"\nPRINT \"after the wait\"\nEND\n"
          "C:\nPRINT \"closing\"\nRETURN");
    EXPECT_TRUE(closedDuringWait);
    // Far below the 20 s of sleep: the close ended the wait, not the program.
    EXPECT_LT(clock.elapsed(), 10000);
    // "after the wait" never prints: the run ends inside the wait and only the close handler
    // prints.
    EXPECT_EQ(r.printed, "closing\n");
    EXPECT_TRUE(r.errors.empty());

    QFile f(pidFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t pid = f.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only tests that the process still exists.
    EXPECT_EQ(::kill(pid, 0), 0) << "the program no longer runs";
    ::kill(pid, SIGKILL);
    // Once it ends it is reaped: it does not stay a zombie.
    QElapsedTimer reaped;
    reaped.start();
    while (QDir("/proc/" + QString::number(pid)).exists() && reaped.elapsed() < 5000) QTest::qWait(20);
    EXPECT_FALSE(QDir("/proc/" + QString::number(pid)).exists());
}

}  // namespace
}  // namespace zx::test
