/*
 * Sends a program to the runtime over a local socket and turns the runtime's text frames into
 * signals, starting a runtime process when no server answers. sendProgram encodes the program as
 * one frame in pending_ and connects. onConnected writes pending_ once the socket connects. A
 * connection error leads through onConnectFailed to startRuntime, then to a retry timer that
 * reconnects every 100 ms until the socket appears or the retries run out. onReadyRead gathers
 * bytes in incoming_ and hands text frames to handleText. fail, stop and dropSocket reset the
 * shared state, and identity checks in the lambdas ignore signals from a replaced process or
 * socket.
 */
#include "editor/RuntimeLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/EditorLink.h"

namespace zx::editor {

namespace {

constexpr int kConnectRetryMs = 100;
// 150 attempts, 100 ms apart, make 15 s.
constexpr int kConnectRetries = 150;  // 15 s for a runtime to open its socket
// Only the last 2000 bytes of standard error are kept, to add to the failure messages.
constexpr qsizetype kKeptErrorBytes = 2000;

}  // namespace

RuntimeLink::RuntimeLink(QObject* parent) : QObject(parent)
{
    retry_.setSingleShot(true);
    retry_.setInterval(kConnectRetryMs);
    connect(&retry_, &QTimer::timeout, this, &RuntimeLink::retryConnect);
}

RuntimeLink::~RuntimeLink()
{
    // The runtime this editor started goes with it.
    stop();
}

QString RuntimeLink::findRuntimeProgram()
{
    const QString besides = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zoltravex"));
    // The path must be an executable regular file, so a directory with that name does not count.
    // After that comes PATH, which gives an empty string when nothing is found.
    if (QFileInfo(besides).isExecutable() && QFileInfo(besides).isFile()) return besides;
    return QStandardPaths::findExecutable(QStringLiteral("zoltravex"));
}

QString RuntimeLink::runtimeProgram() const
{
    return runtimeProgram_.isEmpty() ? findRuntimeProgram() : runtimeProgram_;
}

bool RuntimeLink::isConnected() const
{
    return socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

bool RuntimeLink::ownsRuntime() const
{
    return runtime_ && runtime_->state() != QProcess::NotRunning;
}

void RuntimeLink::sendProgram(const QString& text)
{
    // The runtime takes CR LF, LF or CR; the link's own convention is CR LF.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString program = text;
    // The CR LF alternative is tried first, so a CR LF pair stays one line break. "A\nB\r" becomes
    // "A\r\nB\r\n".
    program.replace(lineEnd, QStringLiteral("\r\n"));
    const QByteArray bytes = program.toUtf8();
    if (static_cast<quint64>(bytes.size()) > kMaxFrameLength) {
        emit problem(tr("The program is too large to send to the runtime."));
        return;
    }
    // A newer program replaces one that is still waiting, so only the latest is written when the
    // connection comes.
    pending_ = encodeFrame(kProgramFrame, bytes);
    if (isConnected()) {
        onConnected();
        return;
    }
    // A program is already on its way when the retry timer runs or a connection is underway; the
    // new frame goes out with it.
    if (retry_.isActive() || (socket_ && socket_->state() == QLocalSocket::ConnectingState)) return;  // on its way
    connectNow();
}

void RuntimeLink::connectNow()
{
    // The old socket is dropped first so that its signals no longer reach this link.
    dropSocket();
    auto* socket = new QLocalSocket(this);
    socket_ = socket;
    connect(socket, &QLocalSocket::connected, this, &RuntimeLink::onConnected);
    connect(socket, &QLocalSocket::readyRead, this, &RuntimeLink::onReadyRead);
    connect(socket, &QLocalSocket::disconnected, this, &RuntimeLink::onDisconnected);
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket](QLocalSocket::LocalSocketError) {
        // Only errors of the current socket count, and only while a program waits and the socket
        // is not connected. onConnectFailed then runs from the event loop, after this signal has
        // returned.
        if (socket == socket_ && socket->state() != QLocalSocket::ConnectedState && !pending_.isEmpty())
            QTimer::singleShot(0, this, &RuntimeLink::onConnectFailed);
    });
    socket->connectToServer(editorSocketName());
}

void RuntimeLink::onConnected()
{
    retry_.stop();
    retriesLeft_ = 0;
    if (pending_.isEmpty() || !isConnected()) return;
    // Reset for each program sent, so that only a "-2/Close" after this send marks the runtime's
    // exit as expected.
    closeSeen_ = false;
    socket_->write(pending_);
    socket_->flush();
    pending_.clear();
    emit programSent();
}

void RuntimeLink::onConnectFailed()
{
    if (isConnected() || pending_.isEmpty() || retry_.isActive()) return;
    // After the first failure with no runtime of its own, the link starts one instead of retrying.
    if (!ownsRuntime()) {
        startRuntime();
        return;
    }
    // Post-decrement: with 150 left, 150 more attempts follow before the link gives up.
    if (retriesLeft_-- > 0) {
        retry_.start();
        return;
    }
    const QString reason = QString::fromLocal8Bit(runtimeErrors_).trimmed();
    stop();  // a runtime that cannot be reached is of no use
    fail(tr("The runtime did not open its editor link (%1).").arg(editorSocketName()) +
         (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
}

void RuntimeLink::startRuntime()
{
    const QString program = runtimeProgram();
    if (program.isEmpty()) {
        fail(tr("The runtime zoltravex was not found next to the editor or on the PATH."));
        return;
    }
    // Any earlier process object is deleted later and replaced.
    if (runtime_) runtime_->deleteLater();
    runtime_ = new QProcess(this);
    runtimeErrors_.clear();
    QProcess* process = runtime_;
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        emit runtimeOutput(QString::fromLocal8Bit(process->readAllStandardOutput()));
    });
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        const QByteArray bytes = process->readAllStandardError();
        // For example, 1500 kept bytes plus 800 new ones leave the last 2000.
        runtimeErrors_ = (runtimeErrors_ + bytes).right(kKeptErrorBytes);
        emit runtimeOutput(QString::fromLocal8Bit(bytes));
    });
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        // Signals from a process that has since been replaced are ignored.
        if (process == runtime_) onRuntimeFinished(code, status);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, program](QProcess::ProcessError error) {
        if (process == runtime_ && error == QProcess::FailedToStart)
            fail(tr("Cannot start the runtime %1: %2").arg(program, process->errorString()));
    });
    if (!workingDirectory_.isEmpty()) process->setWorkingDirectory(workingDirectory_);
    process->start(program, {});
    if (runtime_ != process) return;  // it failed at once
    // The new runtime gets up to kConnectRetries attempts to open its socket.
    retriesLeft_ = kConnectRetries;
    retry_.start();
}

void RuntimeLink::retryConnect()
{
    if (isConnected() || pending_.isEmpty()) return;
    // A runtime_ that is no longer running has finished, and onRuntimeFinished reports it, so no
    // reconnect is made.
    if (!ownsRuntime() && runtime_) return;  // its end is reported by onRuntimeFinished
    connectNow();
}

void RuntimeLink::onReadyRead()
{
    if (!socket_) return;
    incoming_ += socket_->readAll();
    quint32 id;
    QByteArray bytes;
    for (;;) {
        // Complete frames are taken one after another until only an incomplete one is left. Frames
        // other than text frames are read and then dropped.
        const FrameRead read = takeFrame(incoming_, id, bytes);
        if (read == FrameRead::Incomplete) return;
        if (read == FrameRead::TooLarge) {
            // fail drops the socket, which also clears incoming_.
            fail(tr("The runtime sent a message the editor cannot read; the connection was closed."));
            return;
        }
        if (id == kTextFrame) handleText(bytes);
    }
}

void RuntimeLink::handleText(const QByteArray& latin1)
{
    // "line/error", "-1/error", "-2/Close" or "-3/caption".
    const QString text = QString::fromLatin1(latin1);
    const qsizetype slash = text.indexOf('/');
    bool numbered = false;
    // "12/Bad value" gives errorAtLine(12, "Bad value"). "-2/Close" gives runClosed. Text with no
    // slash, with the slash first, or with no number before it goes whole to structureError. "0/x"
    // and "-1/x" send only "x" to it.
    const int number = slash > 0 ? text.left(slash).trimmed().toInt(&numbered) : 0;
    const QString rest = slash >= 0 ? text.mid(slash + 1) : text;
    if (!numbered) emit structureError(text);
    else if (number >= 1) emit errorAtLine(number, rest);
    else if (number == -2) {
        closeSeen_ = true;
        emit runClosed();
    } else if (number == -3) emit captionChanged(rest);
    else emit structureError(rest);
}

void RuntimeLink::onDisconnected()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (socket != socket_) return;
    // Bytes left over mean a frame was cut short.
    const bool broken = !incoming_.isEmpty();
    dropSocket();
    if (stopping_) return;
    if (broken) emit problem(tr("The connection to the runtime broke in the middle of a message."));
    else if (!closeSeen_ && !ownsRuntime() && !runtime_) emit problem(tr("The runtime closed the connection."));
    // A runtime of the editor's own that ends reports through onRuntimeFinished.
}

void RuntimeLink::onRuntimeFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess* process = runtime_;
    runtime_ = nullptr;
    process->deleteLater();
    retry_.stop();
    // Its last answers ("-2/Close") may still wait in the socket.
    for (int i = 0; i < 20 && isConnected() && socket_->waitForReadyRead(50); ++i) {}
    dropSocket();
    // The end is expected when stop is ending the runtime, or when the runtime announced its close
    // and exited normally.
    const bool expected = stopping_ || (closeSeen_ && status == QProcess::NormalExit);
    pending_.clear();
    if (expected) return;
    QString message = status == QProcess::CrashExit ? tr("The runtime crashed.")
                                                    : tr("The runtime ended unexpectedly (exit status %1).").arg(exitCode);
    const QString reason = QString::fromLocal8Bit(runtimeErrors_).trimmed();
    if (!reason.isEmpty()) message += QStringLiteral("\n") + reason;
    emit problem(message);
}

bool RuntimeLink::stop()
{
    pending_.clear();
    retry_.stop();
    if (!ownsRuntime()) return false;
    stopping_ = true;
    dropSocket();
    QProcess* process = runtime_;
    // The process first gets 3 s to end after terminate, then 2 s more after kill.
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(2000);
    }
    // onRuntimeFinished may already have cleared runtime_ and queued the deletion during the wait;
    // stopping_ keeps it from reporting a problem.
    if (runtime_ == process) {
        runtime_ = nullptr;
        process->deleteLater();
    }
    stopping_ = false;
    return true;
}

void RuntimeLink::fail(const QString& message)
{
    pending_.clear();
    retry_.stop();
    retriesLeft_ = 0;
    dropSocket();
    emit problem(message);
}

void RuntimeLink::dropSocket()
{
    incoming_.clear();
    if (!socket_) return;
    QLocalSocket* socket = socket_;
    socket_ = nullptr;
    // Disconnecting first keeps the signals from abort from reaching this link.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

}  // namespace zx::editor
