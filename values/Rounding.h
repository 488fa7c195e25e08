#pragma once
// Every arithmetic result is kept to 15 significant digits, like a
// calculator: 0.1 + 0.2 is 0.3, and 4.35 * 100 is 435. The rounded value is
// the double nearest to the 15-digit decimal that formatNumber writes, so a
// result compares equal to the same number written in the program.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zx {

// The general case; see roundTo15Digits.
double roundTo15DigitsSlow(double x);

// The power of ten (0 to 22) that brought a caller's last result to 15
// whole digits. The results of one operation in a loop keep their magnitude:
// trying that power first spares them the work of finding it from the
// exponent, which otherwise stands between every result and its rounding.
using RoundingScale = unsigned char;
double roundTo15DigitsSlow(double x, RoundingScale& scale);

// Whole numbers below 10^15 have at most 15 digits already: most results
// in loops and counters end here.
inline bool isShortWholeNumber(double x)
{
    return x > -1e15 && x < 1e15 && static_cast<double>(static_cast<int64_t>(x)) == x;
}

inline double roundTo15Digits(double x) { return isShortWholeNumber(x) ? x : roundTo15DigitsSlow(x); }

// The same, starting from the caller's remembered scale.
inline double roundTo15Digits(double x, RoundingScale& scale)
{
    return isShortWholeNumber(x) ? x : roundTo15DigitsSlow(x, scale);
}

// The powers of ten from 1 to 10^15, each by the binary exponent of the
// binade [2^i, 2^(i+1)) that holds it (at most one does); infinity for the others.
inline constexpr auto kPowerOfTenInBinade = [] {
    std::array<double, 50> table{};
    for (int i = 0; i < 50; ++i) {
        table[static_cast<size_t>(i)] = HUGE_VAL;
        double p = 1;
        for (int k = 0; k <= 15; ++k, p *= 10)
            if (p >= static_cast<double>(uint64_t{1} << i) && p < static_cast<double>(uint64_t{1} << (i + 1)))
                table[static_cast<size_t>(i)] = p;
    }
    return table;
}();

// Whether t = a + m, for a whole m and an `a` that is its own rounding (a
// result of the four operators), is its own rounding as well, so that
// rounding it may be skipped. It is when t keeps a's sign and binary exponent,
// is not the lowest number of their binade, and has no more integer digits
// than a (below 10^15): t is then exact, the decimal sum of the decimals a
// and m stand for has at most 15 digits, and the doubles around it are those
// around a moved by m. (A 15-digit decimal is never halfway between two
// doubles: a dyadic one has at most 50 significant bits and is a double.)
inline bool wholeStepKeepsDigits(double a, double t)
{
    constexpr uint64_t kMantissa = (uint64_t{1} << 52) - 1;
    const uint64_t ba = std::bit_cast<uint64_t>(a), bt = std::bit_cast<uint64_t>(t);
    if ((ba >> 52) != (bt >> 52) || (bt & kMantissa) == 0 || !(std::fabs(a) < 1e15)) return false;
    const int binade = static_cast<int>((ba >> 52) & 0x7ff) - 1023;
    if (binade < 0) return true;  // below 1: only m = 0 keeps the binade
    const double p = kPowerOfTenInBinade[static_cast<size_t>(binade)];
    return !(std::fabs(a) < p && p <= std::fabs(t));
}

}  // namespace zx
