#pragma once
// The editor link: a local socket on which the editor sends programs (frames
// of identifier 40) and receives error lines and notices (frames of identifier 0).
// A frame is a 32-bit little-endian identifier, a 32-bit little-endian length,
// then the bytes.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>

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

// The runtime's end of the link. Qt Network, with the libraries it needs,
// costs a tenth of the runtime's start-up, and only a runtime that serves the
// editor needs it: the socket lives in libzoltravex-link.so, loaded by
// makeEditorLink.
class EditorLink {
public:
    virtual ~EditorLink() = default;

    // Starts listening; false (with a reason) when the name cannot be taken.
    virtual bool listen(QString* error = nullptr) = 0;
    // Sends a text to the connected editor; dropped when there is none.
    virtual void send(const std::string& latin1Text) = 0;
    virtual bool hasEditor() const = 0;

    // Called with the bytes of every program frame.
    std::function<void(const QByteArray&)> onProgram;
};

// A link from libzoltravex-link.so; null, with the reason in `error`, when
// the library is missing or does not load.
std::unique_ptr<EditorLink> makeEditorLink(QString* error);

inline constexpr const char* kLinkLibrary = "libzoltravex-link.so";
inline constexpr const char* kLinkEntry = "zoltravexEditorLink";  // extern "C" EditorLink* ()

}  // namespace zx
