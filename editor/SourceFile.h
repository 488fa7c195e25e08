#pragma once
// Reading and writing program files. A file is read as the runtime reads it
// (UTF-8 when it is valid UTF-8, otherwise Latin-1) and written back in the
// encoding, byte-order mark and line ends it was read with, so that a file
// opened and saved unchanged keeps every byte.
#include <QString>

namespace zx::editor {

// Files larger than this are refused: no program is that long.
inline constexpr qint64 kMaxSourceBytes = 16 << 20;

struct SourceFormat {
    enum Encoding { Utf8, Latin1 } encoding = Utf8;
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\n");  // of a new line typed in the editor
};

struct LoadedSource {
    QString text;
    SourceFormat format;
};

// Reads `path`; false with a message for the user when it cannot be read,
// is not text, or is too large.
bool loadSource(const QString& path, LoadedSource& out, QString& error);

// Whether `text` can be written in `format` (Latin-1 holds only its own characters).
bool canEncode(const QString& text, const SourceFormat& format);

// Writes `text` to `path` in `format`, replacing the file only once all is
// written; false with a message on failure.
bool saveSource(const QString& path, const QString& text, const SourceFormat& format, QString& error);

}  // namespace zx::editor
