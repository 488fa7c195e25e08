#include "io/spreadsheet/CalcBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

#include "app/EditorLink.h"
#include "host/Runtime.h"
#include "io/spreadsheet/CalcProtocol.h"

namespace zx {

namespace {

// Next to the running executable (the build folder, or bin/ once
// installed), else on PATH: a stand-alone program lives elsewhere.
QString bridgeProgram()
{
    const QString beside = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + "/zoltravex-calc";
    if (QFileInfo(beside).isExecutable()) return beside;
    return QStandardPaths::findExecutable(QStringLiteral("zoltravex-calc"));
}

}  // namespace

CalcBridge::~CalcBridge() { end(); }

bool CalcBridge::start(Runtime& rt, bool withWindows)
{
    end();
    const QString program = bridgeProgram();
    if (program.isEmpty()) {
        std::fputs("zoltravex: zoltravex-calc, the bridge to LibreOffice Calc, was not found\n", stderr);
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The bridge checks that its parent is still this process.
    env.insert(QStringLiteral("ZOLTRAVEX_CALC_PARENT"), QString::number(::getpid()));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments;
    if (!withWindows) arguments << QStringLiteral("--headless");
    process_.start(program, arguments);
    if (!process_.waitForStarted(10000)) {
        std::fprintf(stderr, "zoltravex: cannot start %s\n", program.toLocal8Bit().constData());
        end();
        return false;
    }
    const Answer ready = receive(rt);
    if (ready.kind == calc::kReady) return true;
    end();
    return false;
}

bool CalcBridge::send(uint32_t request, const QByteArray& bytes)
{
    const QByteArray frame = encodeFrame(request, bytes);
    if (process_.write(frame) != frame.size()) return false;
    return true;
}

CalcBridge::Answer CalcBridge::ask(Runtime& rt, uint32_t request, std::string_view bytes)
{
    request_.clear();
    request_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!running() || !send(request, request_)) return broken();
    return receive(rt);
}

CalcBridge::Answer CalcBridge::ask(Runtime& rt, uint32_t request, std::string_view first, std::string_view second)
{
    request_.clear();
    request_.append(first.data(), static_cast<qsizetype>(first.size()));
    request_.append('\0');
    request_.append(second.data(), static_cast<qsizetype>(second.size()));
    if (!running() || !send(request, request_)) return broken();
    return receive(rt);
}

CalcBridge::Answer CalcBridge::askLast(Runtime& rt, uint32_t request)
{
    interruptible_ = false;
    Answer answer = ask(rt, request);
    interruptible_ = true;
    return answer;
}

CalcBridge::Answer CalcBridge::receive(Runtime& rt)
{
    quint32 id = 0;
    QByteArray bytes;
    for (;;) {
        const FrameRead read = takeFrame(buffer_, id, bytes);
        if (read == FrameRead::TooLarge) return broken();
        if (read == FrameRead::Taken && id == calc::kOffice) {
            const qsizetype blank = bytes.indexOf(' ');
            officeGroup_ = bytes.left(blank).toLong();
            officeProfile_ = QString::fromLocal8Bit(bytes.mid(blank + 1));
            continue;
        }
        if (read == FrameRead::Taken) break;
        // Calc may take seconds (starting, saving, a question in its window):
        // windows repaint meanwhile; handlers wait for the statement to end.
        if (!process_.waitForReadyRead(50)) {
            if (!running()) {
                buffer_ += process_.readAllStandardOutput();
                if (takeFrame(buffer_, id, bytes) == FrameRead::Taken) break;
                return broken();
            }
            // FORM0 is closing: the answer is not waited for.
            if (interruptible_ && rt.scheduler().waitsInterrupted()) return broken();
            rt.keepWindowsAlive();
        }
        buffer_ += process_.readAllStandardOutput();
    }
    Answer answer;
    answer.kind = id;
    answer.text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (id == calc::kFailed) {
        answer.error = std::atoi(answer.text.c_str());
        if (answer.error == errors::CannotRunSpreadsheet) end();
    }
    return answer;
}

CalcBridge::Answer CalcBridge::broken()
{
    end();
    Answer answer;
    answer.kind = calc::kFailed;
    answer.error = errors::CannotRunSpreadsheet;
    return answer;
}

void CalcBridge::endOrphanedOffice()
{
    if (officeGroup_ > 1) ::killpg(static_cast<pid_t>(officeGroup_), SIGKILL);
    // Only a profile folder of the bridge's own making is removed.
    if (QFileInfo(officeProfile_).fileName().startsWith(QLatin1String("zoltravex-calc-")))
        QDir(officeProfile_).removeRecursively();
    officeGroup_ = 0;
    officeProfile_.clear();
}

void CalcBridge::end()
{
    buffer_.clear();
    if (process_.state() == QProcess::NotRunning) {
        // A bridge that ended by itself after its office (111, the office
        // gone) leaves nothing; one that crashed may leave soffice.bin.
        if (process_.exitStatus() == QProcess::CrashExit || process_.exitCode() != 0) endOrphanedOffice();
        officeGroup_ = 0;
        return;
    }
    // Its input ends: the bridge closes the workbooks (saving changes), ends
    // the office and removes its profile, or kills the office after 20 s.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(25000)) {
        process_.terminate();
        if (!process_.waitForFinished(2000)) process_.kill();
        process_.waitForFinished(1000);
        endOrphanedOffice();
    }
    officeGroup_ = 0;
    officeProfile_.clear();
}

}  // namespace zx
