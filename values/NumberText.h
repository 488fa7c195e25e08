#pragma once
// Conversions between numbers and their text, always with "." as the decimal
// separator whatever the locale.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

// General format with at most 15 significant digits: fixed notation without
// trailing zeros when 1E-5 <= |x| < 1E15, else mantissa, "E" and exponent.
std::string formatNumber(double x);
// Same text, written into a buffer the caller reuses.
void formatNumberInto(double x, std::string& out);

// Optional blanks, optional sign, digits with an optional ".", optional
// exponent, optional blanks. Fails on anything else and on overflow.
bool parseNumber(std::string_view text, double& out);

// Nearest integer, ties to even; the low 32 bits of it are kept.
int32_t roundToInt32Wide(double x);
inline int32_t roundToInt32(double x)
{
    // Adding and removing 1.5 * 2^52 rounds to the nearest integer, ties to
    // even, in the default rounding mode; exact for |x| < 2^51.
    if (x > -2147483648.5 && x < 2147483647.5) {
        const double r = (x + 6755399441055744.0) - 6755399441055744.0;
        return static_cast<int32_t>(r);
    }
    return roundToInt32Wide(x);
}

// BIN_AND, BIN_OR and BIN_XOR on the low 32 bits of two integers.
inline int32_t andBits(int32_t a, int32_t b) { return a & b; }
inline int32_t orBits(int32_t a, int32_t b) { return a | b; }
inline int32_t xorBits(int32_t a, int32_t b) { return a ^ b; }

// Nearest integer, ties to even, as a 64-bit value; false when |x| is too large
// (or not a number) to be held.
bool roundToInt64(double x, int64_t& out);

// True when x has no fractional part and fits in 64 bits.
bool isWholeNumber(double x, int64_t& out);
// An array index: false when x is not a whole number; a whole number too
// large for 64 bits becomes -1, an index no array has.
inline bool wholeIndex(double x, int64_t& out)
{
    if (!std::isfinite(x) || std::trunc(x) != x) return false;
    if (!isWholeNumber(x, out)) out = -1;
    return true;
}

}  // namespace zx
