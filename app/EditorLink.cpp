#include "app/EditorLink.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <cstring>
#include <unistd.h>

namespace zx {

QString editorSocketName()
{
    // ZOLTRAVEX_SOCKET_NAME lets several runtimes (and tests) live side by side.
    const QString chosen = qEnvironmentVariable("ZOLTRAVEX_SOCKET_NAME");
    if (!chosen.isEmpty()) return chosen;
    return QStringLiteral("zoltravex-runtime-%1").arg(static_cast<qulonglong>(::getuid()));
}

QByteArray encodeFrame(quint32 id, const QByteArray& bytes)
{
    QByteArray frame(8, '\0');
    qToLittleEndian<quint32>(id, frame.data());
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), frame.data() + 4);
    return frame + bytes;
}

FrameRead takeFrame(QByteArray& buffer, quint32& id, QByteArray& bytes)
{
    if (buffer.size() < 8) return FrameRead::Incomplete;
    uchar head[8];
    std::memcpy(head, buffer.constData(), sizeof head);
    const quint32 length = qFromLittleEndian<quint32>(head + 4);
    if (length > kMaxFrameLength) return FrameRead::TooLarge;
    if (static_cast<quint64>(buffer.size()) < 8ull + length) return FrameRead::Incomplete;
    id = qFromLittleEndian<quint32>(head);
    bytes = buffer.mid(8, static_cast<qsizetype>(length));
    buffer.remove(0, 8 + static_cast<qsizetype>(length));
    return FrameRead::Taken;
}

EditorLink::EditorLink(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &EditorLink::acceptConnection);
}

EditorLink::~EditorLink() = default;

bool EditorLink::listen(QString* error)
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

bool EditorLink::hasEditor() const
{
    return editor_ && editor_->state() == QLocalSocket::ConnectedState;
}

void EditorLink::acceptConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The newest connection is the editor; an older one is let go.
        if (editor_) editor_->disconnectFromServer();
        editor_ = socket;
        buffer_.clear();
        connect(socket, &QLocalSocket::readyRead, this, &EditorLink::readFrames);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void EditorLink::readFrames()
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

void EditorLink::send(const std::string& text)
{
    if (!hasEditor()) return;
    editor_->write(encodeFrame(kTextFrame, QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
    editor_->flush();
}

}  // namespace zx
