#pragma once
// Every arithmetic result is kept to 15 significant digits, like a
// calculator: 0.1 + 0.2 is 0.3, and 4.35 * 100 is 435. The rounded value is
// the double nearest to the 15-digit decimal that formatNumber writes, so a
// result compares equal to the same number written in the program.
#include <cstdint>

namespace zx {

// The general case; see roundTo15Digits.
double roundTo15DigitsSlow(double x);

inline double roundTo15Digits(double x)
{
    // Whole numbers below 10^15 have at most 15 digits already: most
    // results in loops and counters end here.
    if (x > -1e15 && x < 1e15 && static_cast<double>(static_cast<int64_t>(x)) == x) return x;
    return roundTo15DigitsSlow(x);
}

}  // namespace zx
