/*
 * Loads a program file as text, noting its encoding, byte-order mark and first line end, and saves
 * text back in that format. loadSource refuses folders and files that are unreadable, too large or
 * hold a NUL byte. It strips a UTF-8 byte-order mark, decodes the rest as UTF-8, and falls back to
 * Latin-1 when that fails. saveSource checks the text with canEncode first, then writes through
 * QSaveFile so that the old file stays in place until the commit succeeds.
 */
#include "editor/SourceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace zx::editor {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The first line end of the text, LF when it has none.
QString firstLineEnd(const QByteArray& bytes)
{
    const qsizetype i = bytes.indexOf('\n');
    const qsizetype r = bytes.indexOf('\r');
    // Whichever of CR and LF comes first decides. "a\r\nb" gives CR LF, "a\rb\n" gives CR, "a\nb"
    // gives LF, and text with no break gives LF. A CR as the last byte gives CR.
    if (r >= 0 && (i < 0 || r < i)) return r + 1 < bytes.size() && bytes[r + 1] == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
    return QStringLiteral("\n");
}

}  // namespace

bool loadSource(const QString& path, LoadedSource& out, QString& error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (info.isDir()) {
        error = QObject::tr("%1 is a folder, not a program file.").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QObject::tr("Cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxSourceBytes) {
        error = QObject::tr("%1 is too large for the editor (%2 MB; at most %3 MB).")
                    .arg(path).arg(file.size() >> 20).arg(kMaxSourceBytes >> 20);
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(kMaxSourceBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxSourceBytes) {
        error = QObject::tr("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A NUL byte marks the file as not text.
    if (bytes.contains('\0')) {
        error = QObject::tr("%1 is not a text file.").arg(path);
        return false;
    }
    LoadedSource loaded;
    QByteArray body = bytes;
    if (body.startsWith(kUtf8Bom)) {
        loaded.format.byteOrderMark = true;
        body.remove(0, kUtf8Bom.size());
    }
    // One stateless pass over the whole body: any invalid sequence sets hasError, and the whole
    // file is then read again as Latin-1, which accepts every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    loaded.text = utf8.decode(body);
    if (utf8.hasError()) {
        loaded.format.encoding = SourceFormat::Latin1;
        loaded.text = QString::fromLatin1(body);
    }
    // Taken from the body after the byte-order mark is removed. The text itself keeps its line
    // ends as they were.
    loaded.format.lineEnd = firstLineEnd(body);
    out = std::move(loaded);
    return true;
}

bool canEncode(const QString& text, const SourceFormat& format)
{
    if (format.encoding == SourceFormat::Utf8) return true;
    // Latin-1 holds only code points up to 0xFF, so a '€' (U+20AC) makes the text unwritable.
    for (QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

bool saveSource(const QString& path, const QString& text, const SourceFormat& format, QString& error)
{
    if (!canEncode(text, format)) {
        error = QObject::tr("The text holds characters that Latin-1 cannot write.");
        return false;
    }
    QByteArray bytes = format.encoding == SourceFormat::Utf8 ? text.toUtf8() : text.toLatin1();
    // Only UTF-8 is ever written with a byte-order mark.
    if (format.encoding == SourceFormat::Utf8 && format.byteOrderMark) bytes.prepend(kUtf8Bom);
    QSaveFile file(path);
    // A short write or a failed commit leaves the existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QObject::tr("Cannot save %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace zx::editor
