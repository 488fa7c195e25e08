#pragma once
// Small helpers on Latin-1 byte strings.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "values/TextUtil.h"

namespace zx {

// Blanks (space and the control characters), letters a to z: the values
// layer's rules serve the host as well.
using vtext::isBlank;
inline char upperAscii(char c) { return vtext::upper(c); }
// Upper-cases the letters a to z only; other bytes (accented letters) stay.
inline std::string toUpperAscii(std::string_view s) { return vtext::upperCopy(s); }
inline std::string_view trimView(std::string_view s) { return vtext::trimBlanks(s); }

inline std::string trim(std::string_view s) { return std::string(trimView(s)); }

inline std::string trimLeft(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && isBlank(s[b])) ++b;
    return std::string(s.substr(b));
}

inline bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

inline bool endsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Text of the first n characters, the last n, and from 1-based position p on;
// each gives what exists when the text is shorter.
inline std::string Extract_Left(std::string_view s, long n)
{
    return n <= 0 ? std::string() : std::string(s.substr(0, static_cast<size_t>(n)));
}
inline std::string Extract_Right(std::string_view s, long n)
{
    if (n <= 0) return {};
    size_t k = static_cast<size_t>(n);
    return k >= s.size() ? std::string(s) : std::string(s.substr(s.size() - k));
}
inline std::string Extract_Right_From(std::string_view s, long p)
{
    if (p < 1) p = 1;
    size_t i = static_cast<size_t>(p - 1);
    return i >= s.size() ? std::string() : std::string(s.substr(i));
}

// Program text arriving as valid UTF-8 becomes Latin-1 ('?' for characters
// outside it); any other text is taken as Latin-1 unchanged.
std::string utf8ToLatin1IfValid(std::string_view bytes);
// Program text as source lines: CR LF, LF or CR end a line, a NUL ends the
// text, a leading UTF-8 byte-order mark is dropped, and UTF-8 text becomes Latin-1.
std::vector<std::string> splitSourceText(std::string_view text);
// Latin-1 to UTF-8, for terminals and Qt.
std::string latin1ToUtf8(std::string_view latin1);
// Latin-1 text to standard output or standard error, as UTF-8.
void writeUtf8(std::FILE* stream, const std::string& latin1);
// An error message as a line of standard error, after what standard output
// holds so far.
void writeErrorLine(const std::string& latin1);

}  // namespace zx
