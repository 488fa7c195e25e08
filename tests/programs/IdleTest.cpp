// Waiting costs no processor time: a windowed program waits in a dialog, in
// INPUT, in WAIT or after END while a timer ticks, and over a few seconds the
// process uses only a small part of the time that passes.
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "ProgramRunner.h"

namespace zx::test {
namespace {

// User and system time the process has used so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // The fields after the command name (which may hold blanks), from field 3.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

TEST(Idle, WaitingCostsNoProcessorTime)
{
    // A 200 ms timer runs a small handler throughout.
    const std::string timer = "DIM N\nTIMER 1\nTIMER_INTERVAL 1,200\nLABEL T\nON_TIMER 1,T\n";
    const std::string handler = "END\nT:\nN=N+1\nRETURN\n";
    struct Case {
        const char* name;
        std::string waiting;
    };
    const std::vector<Case> cases = {
        {"message box", "MESSAGE \"waiting\"\n"},
        {"input dialog", "DIM R\nR = MESSAGE_INPUT(\"T\", \"Name?\", \"x\")\n"},
        {"typed input", "DIM S$\nINPUT S$\n"},
        {"wait", "WAIT 30000\n"},
        {"after end", ""},
        {"sprite scene", "SCENE2D 5\nIMAGE 6\n2D_IMAGE_COPY 6,0,0,20,20\nSPRITE 1\nSPRITE_IMAGE_LOAD 1,6\n"
                         "SPRITE_POSITION 1,50,50\n"},
    };
    ProgramDir dir;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString name = QStringLiteral("wait%1.bas").arg(i);
        dir.write(name, timer + cases[i].waiting + handler);
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start(ZX_BINARY, {name});
        ASSERT_TRUE(p->waitForStarted(10000)) << cases[i].name;
        processes.push_back(std::move(p));
    }
    // Start-up is over once no process has used a tick of processor time in
    // a quarter of a second (on a busy machine that takes longer than on an
    // idle one); a process that spins never gets there, and is measured after
    // ten seconds all the same. Then measure over three.
    std::vector<double> before(processes.size(), -1);
    QElapsedTimer settling;
    settling.start();
    for (bool settled = false; !settled && settling.elapsed() < 10000;) {
        QThread::msleep(250);
        settled = true;
        for (size_t i = 0; i < processes.size(); ++i) {
            const double now = cpuSeconds(processes[i]->processId());
            if (now != before[i]) settled = false;
            before[i] = now;
        }
    }
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(3000);
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(processes[i]->state(), QProcess::Running) << cases[i].name;
        const double used = cpuSeconds(processes[i]->processId()) - before[i];
        ASSERT_GE(before[i], 0) << cases[i].name;
        // Idle, such a process uses well under 1 %; a loop that spins uses
        // whatever the machine gives it.
        EXPECT_LT(used / seconds, 0.05) << cases[i].name << ": " << used << " s of processor time in " << seconds
                                        << " s";
    }
    for (auto& p : processes) {
        p->kill();
        p->waitForFinished(5000);
    }
}

}  // namespace
}  // namespace zx::test
