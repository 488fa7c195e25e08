#pragma once
// Every arithmetic result is kept to 15 significant digits, like a
// calculator: 0.1 + 0.2 is 0.3, and 4.35 * 100 is 435. The rounded value is
// the double nearest to the 15-digit decimal that formatNumber writes, so a
// result compares equal to the same number written in the program.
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

}  // namespace zx
