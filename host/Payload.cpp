/*
 * Reads and writes a program appended to the end of a file: its lines, each byte XORed with
 * kScramble and each line ended by a zero byte, then the payload length as four little-endian
 * bytes, then the four-byte kPayloadMarker. readAppendedProgram reads only the tail and the
 * payload from disk and decodes them with parseAppendedProgram; encodePayload builds the same
 * layout.
 */
#include "host/Payload.h"

#include <fstream>
#include <iterator>

namespace zx {

namespace {

constexpr unsigned char kScramble = 0x17;

uint32_t readLe32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

}  // namespace

std::optional<AppendedProgram> parseAppendedProgram(std::string_view bytes)
{
    if (bytes.size() < 8 || bytes.substr(bytes.size() - 4) != kPayloadMarker) return std::nullopt;
    const uint64_t n = readLe32(bytes.data() + bytes.size() - 8);
    if (n > bytes.size() - 8) return std::nullopt;
    AppendedProgram program;
    // Example: 20 bytes holding a 10-byte payload give startOffset 20 - 8 - 10 = 2.
    program.startOffset = bytes.size() - 8 - n;
    std::string_view payload = bytes.substr(program.startOffset, n);
    std::string line;
    for (char c : payload) {
        if (c == 0) {
            program.lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(static_cast<char>(static_cast<unsigned char>(c) ^ kScramble));
        }
    }
    // A last line without its terminator is kept rather than lost.
    if (!line.empty()) program.lines.push_back(std::move(line));
    return program;
}

std::optional<AppendedProgram> readAppendedProgram(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 8) return std::nullopt;
    char tail[8];
    file.seekg(size - 8);
    if (!file.read(tail, 8) || std::string_view(tail + 4, 4) != kPayloadMarker) return std::nullopt;
    const uint64_t n = readLe32(tail);
    if (n > static_cast<uint64_t>(size) - 8) return std::nullopt;
    std::string bytes(static_cast<size_t>(n) + 8, '\0');
    file.seekg(size - 8 - static_cast<std::streamoff>(n));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    auto program = parseAppendedProgram(bytes);
    // Inside the buffer the payload starts at 0, so the offset is replaced by the payload's
    // position in the file.
    if (program) program->startOffset = static_cast<uint64_t>(size) - 8 - n;
    return program;
}

bool encodePayload(const std::vector<std::string>& lines, std::string& out, int& badLine)
{
    out.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        for (char c : lines[i]) {
            // A zero byte would end the line early, and a byte equal to kScramble would encode to
            // zero; either sets badLine to the 1-based line number.
            if (c == 0 || static_cast<unsigned char>(c) == kScramble) {
                badLine = static_cast<int>(i) + 1;
                return false;
            }
            out.push_back(static_cast<char>(static_cast<unsigned char>(c) ^ kScramble));
        }
        out.push_back('\0');
    }
    // The length must fit in four bytes; badLine 0 then blames no single line.
    if (out.size() > 0xFFFFFFFFu) {
        badLine = 0;
        return false;
    }
    const uint32_t n = static_cast<uint32_t>(out.size());
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((n >> (8 * k)) & 0xFF));
    out.append(kPayloadMarker);
    return true;
}

}  // namespace zx
