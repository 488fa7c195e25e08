/*
 * Checks the payload that carries program lines after a runtime executable. encodePayload turns
 * lines into bytes, and parseAppendedProgram finds them again at the end of a file. As ExactFormat
 * spells out, each encoded line ends in a zero byte, followed by a four-byte little-endian length
 * and the marker "3B.F". The parser therefore reads from the file's end backwards. startOffset is
 * the position where the payload begins, which equals the size of the runtime bytes.
 */
#include <gtest/gtest.h>

#include "host/Payload.h"

namespace zx {
namespace {

// Builds a file image of runtime bytes followed by the encoded lines. Encoding is expected to
// succeed.
std::string withPayload(const std::string& runtime, const std::vector<std::string>& lines)
{
    std::string payload;
    int bad = 0;
    EXPECT_TRUE(encodePayload(lines, payload, bad));
    return runtime + payload;
}

TEST(Payload, RoundTripsLinesAfterTheRuntime)
{
    const std::vector<std::string> lines = {"PRINT \"Hello\"", "", "A=1: B=2", "caf\xe9"};
    // The runtime image is 17 bytes long, so the payload must be found at offset 17.
    const std::string exe = withPayload(std::string("\x7f" "ELF runtime bytes", 17), lines);
    auto program = parseAppendedProgram(exe);
    ASSERT_TRUE(program);
    // Empty lines and bytes above 0x7f survive the round trip unchanged.
    EXPECT_EQ(program->lines, lines);
    EXPECT_EQ(program->startOffset, 17u);
}

TEST(Payload, ExactFormat)
{
    std::string payload;
    int bad = 0;
    ASSERT_TRUE(encodePayload({"AB", ""}, payload, bad));
    // 'A'^0x17, 'B'^0x17, terminator, empty line's terminator, length 4, marker.
    EXPECT_EQ(payload, std::string("\x56\x55\x00\x00\x04\x00\x00\x00" "3B.F", 12));
}

TEST(Payload, EmptyPayloadIsAnEmptyProgram)
{
    // A zero length before the marker is a valid, empty program, not a failure.
    auto program = parseAppendedProgram(std::string("runtime") + std::string("\0\0\0\0", 4) + "3B.F");
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->lines.empty());
}

TEST(Payload, DamagedPayloadsGiveNoProgram)
{
    const std::string good = withPayload("runtime", {"PRINT 1", "PRINT 2"});
    std::string lying = good;
    // The last eight bytes are the length followed by the four-byte marker. Setting the length's
    // first and last bytes to 0x7f makes it far larger than the file.
    lying[lying.size() - 8] = '\x7f';  // a length far past the start of the file
    lying[lying.size() - 5] = '\x7f';
    const std::vector<std::string> damaged = {
        "",                                   // empty file
        "3B.F",                               // marker without length
        good.substr(0, good.size() - 1),      // truncated marker
        good.substr(good.size() - 10),        // truncated: length longer than the file
        lying,
        "runtime without marker",
    };
    // Every damaged image must give no program.
    for (const std::string& bytes : damaged) EXPECT_FALSE(parseAppendedProgram(bytes)) << bytes.size();
}

TEST(Payload, LinesThatCannotBeEncodedAreRefused)
{
    std::string payload;
    int bad = 0;
    // A line holding the byte 0x17 would encode to a zero byte, which is the line terminator, so
    // it is refused. bad names the refused line counted from 1, here 2.
    EXPECT_FALSE(encodePayload({"ok", std::string("x\x17y")}, payload, bad));
    EXPECT_EQ(bad, 2);
}

}  // namespace
}  // namespace zx
