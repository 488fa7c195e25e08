#pragma once
// The program appended to the runtime's own executable: scrambled lines, the
// 32-bit little-endian length and the marker "3B.F" at the very end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

inline constexpr std::string_view kPayloadMarker = "3B.F";

struct AppendedProgram {
    std::vector<std::string> lines;
    uint64_t startOffset = 0;  // where the payload starts: the runtime (and resources) end here
};

// Reads the appended program of the bytes of an executable. A missing or wrong
// marker, a length that points before the start of the file, or anything else
// that does not add up gives no program.
std::optional<AppendedProgram> parseAppendedProgram(std::string_view fileBytes);
std::optional<AppendedProgram> readAppendedProgram(const std::string& executablePath);

// Encodes lines as a payload (lines, length, marker). Fails (returns false and
// the 1-based number of the offending line) when a line holds byte 0x17 or 0x00,
// which cannot be encoded.
bool encodePayload(const std::vector<std::string>& lines, std::string& out, int& badLine);

}  // namespace zx
