#pragma once
// The editor's end of the editor link: sends programs to the runtime over
// its local socket and turns its answers into signals. When no runtime
// listens, it starts one (zoltravex next to the editor, else on PATH) and
// sends the program once the socket answers.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTimer>

class QLocalSocket;

namespace zx::editor {

class RuntimeLink : public QObject {
    Q_OBJECT
public:
    explicit RuntimeLink(QObject* parent = nullptr);
    ~RuntimeLink() override;

    // zoltravex in the editor's own directory, else the one on PATH; empty
    // when there is none.
    static QString findRuntimeProgram();
    // The runtime to start when none listens (default: findRuntimeProgram()).
    void setRuntimeProgram(const QString& path) { runtimeProgram_ = path; }
    QString runtimeProgram() const;
    // The current directory of a runtime started from now on.
    void setWorkingDirectory(const QString& dir) { workingDirectory_ = dir; }

    // Sends a program; connects first, starting the runtime when needed.
    void sendProgram(const QString& text);
    // Ends the runtime this editor started. False when the runtime is not
    // the editor's own (it keeps running; its window closes it).
    bool stop();

    bool isConnected() const;
    // Whether the runtime was started by this editor and is running.
    bool ownsRuntime() const;

signals:
    void programSent();
    // "line/error": the run stopped at a source line (1-based).
    void errorAtLine(int line, const QString& message);
    // "-1/error": the program's blocks do not match; no line.
    void structureError(const QString& message);
    // "-2/Close": the runtime's window closed; the run is over.
    void runClosed();
    // "-3/caption": the program gave its window a caption.
    void captionChanged(const QString& caption);
    // What the runtime writes on its standard output and error.
    void runtimeOutput(const QString& text);
    // The runtime could not be started or reached, died, or the connection
    // broke; the link is back to its starting state.
    void problem(const QString& message);

private:
    void connectNow();
    void onConnected();
    void onConnectFailed();
    void startRuntime();
    void retryConnect();
    void onReadyRead();
    void onDisconnected();
    void onRuntimeFinished(int exitCode, QProcess::ExitStatus status);
    void handleText(const QByteArray& latin1);
    void fail(const QString& message);
    void dropSocket();

    QString runtimeProgram_;
    QString workingDirectory_;
    QPointer<QLocalSocket> socket_;
    QProcess* runtime_ = nullptr;
    QTimer retry_;
    int retriesLeft_ = 0;
    QByteArray pending_;   // the program frame waiting for a connection
    QByteArray incoming_;  // bytes of an answer frame not complete yet
    bool stopping_ = false;
    bool closeSeen_ = false;
    QByteArray runtimeErrors_;  // the last bytes the runtime wrote on standard error
};

}  // namespace zx::editor
