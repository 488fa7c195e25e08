/*
 * Helpers for trimming, case folding and comparing byte strings, where only the ASCII letters a-z
 * and A-Z change case.
 */
#pragma once
// Byte-string helpers of the values layer (Latin-1 text, letters a-z only).
#include <string>
#include <string_view>

namespace zx::vtext {

// Latin-1 letters above code 127 stay as they are.
inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

inline std::string upperCopy(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

// Only the space character is trimmed. Tabs and other control codes are kept, unlike trimBlanks.
inline std::string_view trimSpaces(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// Blanks and control characters (codes 0 to 32).
inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string_view trimBlanks(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Texts of different lengths are unequal. Otherwise the texts are compared letter by letter
// through upper, so "a" matches "A" but accented letters must match exactly.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

}  // namespace zx::vtext
