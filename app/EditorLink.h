#pragma once
// The editor link: a local socket on which the editor sends programs (frames
// of identifier 40) and receives error lines and notices (frames of identifier 0).
// A frame is a 32-bit little-endian identifier, a 32-bit little-endian length,
// then the bytes.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace zx {

inline constexpr quint32 kProgramFrame = 40;
inline constexpr quint32 kTextFrame = 0;
// Frames larger than this are refused: the connection is dropped.
inline constexpr quint32 kMaxFrameLength = 64u << 20;

// The socket name of this user's runtime.
QString editorSocketName();
// Encodes one frame.
QByteArray encodeFrame(quint32 id, const QByteArray& bytes);

// Takes the first whole frame off `buffer`, the bytes read so far.
enum class FrameRead { Incomplete, Taken, TooLarge };
FrameRead takeFrame(QByteArray& buffer, quint32& id, QByteArray& bytes);

class EditorLink : public QObject {
    Q_OBJECT
public:
    explicit EditorLink(QObject* parent = nullptr);
    ~EditorLink() override;

    // Starts listening; false (with a reason) when the name cannot be taken.
    bool listen(QString* error = nullptr);
    // Sends a text to the connected editor; dropped when there is none.
    void send(const std::string& latin1Text);
    bool hasEditor() const;

    // Called with the bytes of every program frame.
    std::function<void(const QByteArray&)> onProgram;

private:
    void acceptConnection();
    void readFrames();

    QLocalServer* server_;
    QPointer<QLocalSocket> editor_;
    QByteArray buffer_;
};

}  // namespace zx
