/*
 * Converts program text between UTF-8 and Latin-1 byte strings and splits it into source lines.
 * Incoming text is checked as a whole with decodeUtf8 before anything is converted. Only text that
 * decodes completely and holds at least one multi-byte sequence is rewritten as Latin-1, so ASCII
 * or Latin-1 input passes through unchanged. Output goes the other way: writeUtf8 re-encodes
 * non-ASCII Latin-1 bytes as two-byte UTF-8, and writeErrorLine orders error text after standard
 * output.
 */
#include "host/Text.h"

#include <algorithm>

namespace zx {

namespace {

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when malformed.
size_t decodeUtf8(std::string_view s, size_t i, unsigned& cp)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    // The lead byte sets the length and its payload bits; each continuation byte adds 6 bits. For
    // example, 0xC3 0xA9 starts with cp = 0x03, then becomes (0x03 << 6) | 0x29 = 0xE9 with length
    // 2.
    if (c < 0x80) { cp = c; return 1; }
    if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else return 0;
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    static const unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, surrogates and values past U+10FFFF. For example, 0xC0 0x80 decodes
    // to 0, which is below kMin[2] = 0x80, so it is refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::string utf8ToLatin1IfValid(std::string_view bytes)
{
    bool hasHigh = false;
    for (size_t i = 0; i < bytes.size();) {
        unsigned cp;
        size_t len = decodeUtf8(bytes, i, cp);
        // A single bad sequence anywhere keeps the whole text as Latin-1, because this pass ends
        // before any output is built.
        if (len == 0) return std::string(bytes);  // not UTF-8: already Latin-1
        hasHigh |= len > 1;
        i += len;
    }
    if (!hasHigh) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        unsigned cp;
        size_t len = decodeUtf8(bytes, i, cp);
        // The first pass proved every sequence valid, so len is never 0 here. A character above
        // 0xFF, such as a three-byte U+20AC, becomes one '?'.
        out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
        i += len;
    }
    return out;
}

std::vector<std::string> splitSourceText(std::string_view text)
{
    // Everything from the first NUL on is dropped.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    // Editors on Windows start UTF-8 files with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string latin1 = utf8ToLatin1IfValid(text);
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < latin1.size(); ++i) {
        const char c = latin1[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            // CR LF counts as one line end, and a lone CR still ends a line.
            if (c == '\r' && i + 1 < latin1.size() && latin1[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // A last line without a terminator is kept. No empty line is added after a final terminator,
    // so "A\n" gives one line and "A\n\n" gives "A" and "".
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (char ch : latin1) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // Since c is at least 0x80, c >> 6 is 2 or 3. For example, 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

void writeUtf8(std::FILE* stream, const std::string& latin1)
{
    // All-ASCII text is written directly, with no converted copy.
    const bool ascii = std::all_of(latin1.begin(), latin1.end(), [](char c) { return static_cast<signed char>(c) >= 0; });
    if (ascii) {
        std::fwrite(latin1.data(), 1, latin1.size(), stream);
        return;
    }
    const std::string utf8 = latin1ToUtf8(latin1);
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

void writeErrorLine(const std::string& latin1)
{
    // Flushing standard output first keeps earlier output ahead of the message when both streams
    // reach the same terminal.
    std::fflush(stdout);
    writeUtf8(stderr, latin1);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace zx
