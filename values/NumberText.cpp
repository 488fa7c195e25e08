/*
 * Converts doubles to and from decimal text with to_chars and from_chars, which ignore the locale.
 * formatNumberInto writes whole values below 10^15 directly. Other values are built from the 15
 * significant digits that significantDigits extracts. parseNumber checks the shape by hand before
 * from_chars reads the unsigned part. The remaining helpers turn doubles into 64- or 32-bit
 * integers by rounding or by checking that they are whole.
 */
#include "values/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Spaces and every control byte count as blank; bytes from 0x80 up do not, because of the unsigned
// cast.
bool isBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Writes the 15 significant digits of |x| (trailing zeros removed) and the
// decimal exponent of the first digit.
void significantDigits(double x, char* digits, int& digitCount, int& exponent)
{
    char buf[40];
    // d.dddddddddddddde±xx, as printf's "%.14e" writes it.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    (void)ec;  // 40 characters always hold it
    digitCount = 0;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (isDigit(*p)) digits[digitCount++] = *p;
    exponent = 0;
    if (p != end) {
        const char* q = p + 1;
        // The '+' is skipped because from_chars takes no leading plus on the exponent.
        if (q != end && *q == '+') ++q;
        std::from_chars(q, end, exponent);
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;
}

}  // namespace

void formatNumberInto(double x, std::string& out)
{
    out.clear();
    if (std::isnan(x)) { out = "NAN"; return; }
    if (std::isinf(x)) { out = x < 0 ? "-INF" : "INF"; return; }
    // -0 compares equal to 0 and also prints as "0".
    if (x == 0) { out = "0"; return; }
    // Whole numbers of up to 15 digits are their own digits.
    if (std::fabs(x) < 1e15 && std::trunc(x) == x) {
        char buf[24];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(x));
        (void)ec;
        out.assign(buf, end);
        return;
    }

    char digits[20];
    int count = 0, exponent = 0;
    significantDigits(x, digits, count, exponent);
    if (x < 0) out += '-';

    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            // Example: 0.000123 has exponent -4 and digits "123", giving "0." then three zeros
            // then "123".
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<size_t>(count));
        } else {
            // Example: 123.45 has exponent 2, so three integer digits and then ".45". Missing
            // integer digits are padded with '0'.
            int integerDigits = exponent + 1;
            for (int i = 0; i < integerDigits; ++i) out += i < count ? digits[i] : '0';
            if (count > integerDigits) {
                out += '.';
                out.append(digits + integerDigits, static_cast<size_t>(count - integerDigits));
            }
        }
        return;
    }
    // Outside that range the text is one digit, an optional fraction, then 'E' and the exponent,
    // e.g. 1.5E-7 or 1.23E20, with no '+'.
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, static_cast<size_t>(count - 1));
    }
    out += 'E';
    out += std::to_string(exponent);
}

std::string formatNumber(double x)
{
    std::string s;
    formatNumberInto(x, s);
    return s;
}

bool parseNumber(std::string_view text, double& out)
{
    // Leading and trailing blanks are trimmed; text that is empty or all blanks then fails on the
    // digit check.
    size_t b = 0, e = text.size();
    while (b < e && isBlankByte(text[b])) ++b;
    while (e > b && isBlankByte(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);

    // Check the shape first: from_chars accepts forms (inf, nan, hex) that a
    // program's number text never has.
    size_t i = 0;
    bool negative = false;
    // The sign is consumed here, so from_chars sees only the unsigned mantissa.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    size_t mantissaStart = i;
    size_t digitsSeen = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digitsSeen; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digitsSeen; }
    }
    // A digit is needed on at least one side of '.', so ".5" and "5." pass but "." fails.
    if (digitsSeen == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        // An 'e' must be followed by digits, so "1e" and "1e+" fail.
        if (expDigits == 0) return false;
        i = j;
    }
    if (i != s.size()) return false;

    // from_chars takes no '+' in the exponent's place only after 'e', which is
    // fine; it takes no leading '+', hence the sign handled above.
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + mantissaStart, s.data() + s.size(), value);
    // Input too large for a double fails through the error code or the finiteness check.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

bool roundToInt64(double x, int64_t& out)
{
    // The negated test also rejects NaN; 9.2e18 is below the int64_t maximum, so the cast is
    // defined.
    if (!(std::fabs(x) < 9.2e18)) return false;
    out = static_cast<int64_t>(std::nearbyint(x));
    return true;
}

int32_t roundToInt32Wide(double x)
{
    if (!std::isfinite(x)) return 0;
    // Reduces modulo 2^32 into [0, 2^32) before the casts. For example, 4294967297.0 gives 1, and
    // -1.0 becomes 4294967295 and then -1.
    const double m0 = std::fmod(std::nearbyint(x), 4294967296.0);
    const double m = m0 < 0 ? m0 + 4294967296.0 : m0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}

bool isWholeNumber(double x, int64_t& out)
{
    // NaN fails the negated range test; a fractional part fails the trunc comparison.
    if (!(std::fabs(x) < 9.2e18) || std::trunc(x) != x) return false;
    out = static_cast<int64_t>(x);
    return true;
}

}  // namespace zx
