#pragma once
// Bytes as hexadecimal text: two upper-case digits per byte, no separators.
#include <cstddef>
#include <string>
#include <string_view>

namespace zx {

void hexOfBytes(const unsigned char* bytes, size_t count, std::string& out);
// Decodes the first `count` pairs of `text` (which holds at least 2 * count
// characters); false when a pair is not a hexadecimal number.
bool bytesOfHex(std::string_view text, size_t count, unsigned char* out);

}  // namespace zx
