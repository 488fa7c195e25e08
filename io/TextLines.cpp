/*
 * Character-level helpers for the text file statements. Each reads with getc_unlocked and, where
 * it has looked one character too far, pushes that character back with ungetc. Line ends therefore
 * stay in the stream until a caller chooses to consume them.
 */
#include "io/TextLines.h"

#include <algorithm>

#include "values/TextLimits.h"

namespace zx {

bool readRestOfLine(std::FILE* file, std::string& out)
{
    out.clear();
    int c;
    while ((c = getc_unlocked(file)) != EOF) {
        if (c == '\r' || c == '\n') {
            // The line end is pushed back so the caller decides whether to consume it.
            std::ungetc(c, file);
            return true;
        }
        // The check comes before the push, so a line of exactly kMaxTextLength characters fits,
        // while one more character fails and the characters already read are lost.
        if (out.size() == kMaxTextLength) {
            out.clear();
            return false;
        }
        out.push_back(static_cast<char>(c));
    }
    // End of file also counts as the end of a line, so a last line with no line end is read whole,
    // and reading at the end gives empty text.
    return true;
}

void skipLineEnd(std::FILE* file)
{
    const int c = getc_unlocked(file);
    // CR LF and a lone CR are each one line end; a character after a lone CR is pushed back.
    if (c == '\r') {
        const int d = getc_unlocked(file);
        if (d != '\n' && d != EOF) std::ungetc(d, file);
    } else if (c != '\n' && c != EOF) {
        std::ungetc(c, file);
    }
}

void readBytes(std::FILE* file, size_t count, std::string& out)
{
    out.clear();
    char buffer[65536];
    while (out.size() < count) {
        const size_t got = std::fread(buffer, 1, std::min(count - out.size(), sizeof buffer), file);
        out.append(buffer, got);
        // A short read means end of file or an error, so the loop stops rather than spinning on
        // zero bytes.
        if (got < sizeof buffer) break;
    }
}

bool atEnd(std::FILE* file)
{
    const int c = getc_unlocked(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return false;
}

}  // namespace zx
