/*
 * Names the editor link's socket and codes its frames. encodeFrame puts an 8-byte header before
 * the bytes. takeFrame takes one whole frame off the front of the bytes received so far, so a
 * reader calls it again until it returns Incomplete.
 */
#include "app/EditorLink.h"

#include <QtEndian>
#include <cstring>
#include <unistd.h>

namespace zx {

QString editorSocketName()
{
    // ZOLTRAVEX_SOCKET_NAME lets several runtimes (and tests) live side by side.
    const QString chosen = qEnvironmentVariable("ZOLTRAVEX_SOCKET_NAME");
    if (!chosen.isEmpty()) return chosen;
    // By default the name includes the user id, so each user's runtime has a socket of its own.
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
    // The length is checked before waiting for the rest, so an oversized frame is refused at once
    // instead of being buffered.
    if (length > kMaxFrameLength) return FrameRead::TooLarge;
    // The sum is 64-bit so that 8 + length cannot overflow. A length of 10 needs 18 bytes in the
    // buffer.
    if (static_cast<quint64>(buffer.size()) < 8ull + length) return FrameRead::Incomplete;
    id = qFromLittleEndian<quint32>(head);
    bytes = buffer.mid(8, static_cast<qsizetype>(length));
    buffer.remove(0, 8 + static_cast<qsizetype>(length));
    return FrameRead::Taken;
}

}  // namespace zx
