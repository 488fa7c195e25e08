// The editor link's socket, in a library of its own (libzoltravex-link.so):
// a QLocalServer on the socket name, the newest connection being the editor.
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>

#include "app/EditorLink.h"

namespace zx {

namespace {

class LocalSocketLink : public QObject, public EditorLink {
public:
    LocalSocketLink();

    bool listen(QString* error) override;
    void send(const std::string& latin1Text) override;
    bool hasEditor() const override;

private:
    void acceptConnection();
    void readFrames();

    QLocalServer* server_;
    QPointer<QLocalSocket> editor_;
    QByteArray buffer_;
};

LocalSocketLink::LocalSocketLink() : server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &LocalSocketLink::acceptConnection);
}

bool LocalSocketLink::listen(QString* error)
{
    const QString name = editorSocketName();
    if (server_->listen(name)) return true;
    // A name left behind by a runtime that died: take it over, unless one answers.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) {
        if (error) *error = QStringLiteral("another runtime is already listening on %1").arg(name);
        return false;
    }
    QLocalServer::removeServer(name);
    // Earlier versions left an empty directory of this very name in the
    // temporary directory: it is in the socket's way.
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
    if (QFileInfo(path).isDir()) QDir().rmdir(path);
    if (server_->listen(name)) return true;
    if (error) *error = server_->errorString();
    return false;
}

bool LocalSocketLink::hasEditor() const
{
    return editor_ && editor_->state() == QLocalSocket::ConnectedState;
}

void LocalSocketLink::acceptConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The newest connection is the editor; an older one is let go.
        if (editor_) editor_->disconnectFromServer();
        editor_ = socket;
        buffer_.clear();
        connect(socket, &QLocalSocket::readyRead, this, &LocalSocketLink::readFrames);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalSocketLink::readFrames()
{
    if (!editor_) return;
    buffer_ += editor_->readAll();
    quint32 id;
    QByteArray bytes;
    for (;;) {
        const FrameRead read = takeFrame(buffer_, id, bytes);
        if (read == FrameRead::Incomplete) return;
        if (read == FrameRead::TooLarge) {
            buffer_.clear();
            editor_->disconnectFromServer();
            return;
        }
        if (id == kProgramFrame && onProgram) onProgram(bytes);
    }
}

void LocalSocketLink::send(const std::string& text)
{
    if (!hasEditor()) return;
    editor_->write(encodeFrame(kTextFrame, QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
    editor_->flush();
}

}  // namespace

}  // namespace zx

// The entry point, looked up by its name kLinkEntry.
extern "C" zx::EditorLink* zoltravexEditorLink() { return new zx::LocalSocketLink(); }
