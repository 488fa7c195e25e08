/*
 * Converts between bytes and their two-digit hexadecimal text.
 */
#include "io/HexText.h"

namespace zx {

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void hexOfBytes(const unsigned char* bytes, size_t count, std::string& out)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.resize(2 * count);
    for (size_t i = 0; i < count; ++i) {
        // The high nibble comes first: byte 0xA5 becomes "A5".
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
}

bool bytesOfHex(std::string_view text, size_t count, unsigned char* out)
{
    for (size_t i = 0; i < count; ++i) {
        const int high = digitValue(text[2 * i]);
        const int low = digitValue(text[2 * i + 1]);
        // Either case of A to F is accepted; on a bad pair, the bytes before it are already
        // written to out.
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return true;
}

}  // namespace zx
