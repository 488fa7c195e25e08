// Line reading over CR LF, LF and CR, and the hexadecimal text of bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "io/HexText.h"
#include "io/TextLines.h"

namespace zx {
namespace {

// The lines READLN gives for `bytes`, until FILE_EOF.
std::vector<std::string> linesOf(const std::string& bytes)
{
    // Writes the bytes to an anonymous temporary file and reads them back line by line.
    // readRestOfLine takes the text up to a line end, and skipLineEnd then consumes that end.
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    std::vector<std::string> lines;
    std::string line;
    // The loop runs only while atEnd is false, so empty input gives no lines while a lone CR LF
    // gives one empty line.
    while (!atEnd(f)) {
        readRestOfLine(f, line);
        skipLineEnd(f);
        lines.push_back(line);
    }
    std::fclose(f);
    return lines;
}

TEST(TextLines, AllLineEnds)
{
    using L = std::vector<std::string>;
    // CR LF counts as one line end, but LF followed by CR counts as two. A last line without an
    // end still counts, and a zero byte is kept as data.
    const std::vector<std::pair<std::string, L>> cases = {
        {"a\r\nb\r\n", L{"a", "b"}},
        {"a\nb\n", L{"a", "b"}},
        {"a\rb\r", L{"a", "b"}},
        {"a\r\n\r\nb", L{"a", "", "b"}},
        {"a\n\rb", L{"a", "", "b"}},  // LF then CR: two line ends
        {"", L{}},
        {"\r\n", L{""}},
        {std::string("x\0y\n", 4), L{std::string("x\0y", 3)}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(linesOf(bytes), lines) << bytes;
}

TEST(TextLines, ReadStaysOnTheLineAndReadBytesTakesLineEnds)
{
    std::FILE* f = std::tmpfile();
    std::fputs("ab\r\ncd", f);
    std::rewind(f);
    std::string s;
    readRestOfLine(f, s);
    EXPECT_EQ(s, "ab");
    // readRestOfLine stops before the line end, so a second call without skipping gives an empty
    // string.
    readRestOfLine(f, s);
    EXPECT_EQ(s, "");
    // readBytes takes raw bytes including CR LF, and returns fewer bytes when the file ends first.
    readBytes(f, 3, s);
    EXPECT_EQ(s, "\r\nc");
    readBytes(f, 10, s);
    EXPECT_EQ(s, "d");
    EXPECT_TRUE(atEnd(f));
    std::fclose(f);
}

TEST(HexText, BothWays)
{
    const unsigned char bytes[] = {0, 171, 255, 16};
    std::string text;
    hexOfBytes(bytes, 4, text);
    EXPECT_EQ(text, "00ABFF10");
    unsigned char back[4] = {};
    ASSERT_TRUE(bytesOfHex("00abFF10", 4, back));
    EXPECT_EQ(0, std::memcmp(back, bytes, 4));
    // bytesOfHex accepts either letter case but refuses spaces, signs and characters that are not
    // hex digits.
    for (const char* bad : {"0G", " 1", "-1", "x0"}) EXPECT_FALSE(bytesOfHex(bad, 1, back)) << bad;
}

}  // namespace
}  // namespace zx
