#include "values/Rounding.h"

#include <array>
#include <bit>
#include <cmath>

namespace zx {

namespace {

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// Nearest integer, ties to even, for |y| < 2^51, without a library call:
// adding 1.5 * 2^52 leaves no bits for the fraction.
inline double nearestInteger(double y)
{
    constexpr double kShift = 6755399441055744.0;
    return (y + kShift) - kShift;
}

// The decimal exponent of the first digit of a normal number whose biased
// binary exponent is given, or one more or one less.
inline int decimalExponentEstimate(int biasedExponent)
{
    return ((biasedExponent - 1023) * 78913) >> 18;  // about the binary exponent * log10(2), rounded down
}

// The digits are those of the integer nearest to a * 10^k, which is kept in
// [10^14, 10^15]. `y` is a * 10^k rounded to a double; `lost` gives the sign
// of what that rounding lost. It matters only when y lies exactly halfway
// between two integers, and is asked for only then.
template <class Lost>
inline double nearestDigits(double y, Lost lost)
{
    const double n = nearestInteger(y);
    const double halfway = y - n;
    if (std::fabs(halfway) != 0.5) [[likely]] return n;
    const double error = lost();
    if (halfway > 0 && error > 0) return n + 1;
    if (halfway < 0 && error < 0) return n - 1;
    return n;
}

// ---- magnitudes between about 1E-7 and 1E36: exact powers of ten --------------

// x * 10^k for |k| <= 22, rounded once; `power` receives 10^|k|.
inline double scaledExactly(double x, int k, double& power)
{
    power = kExactPowers[k >= 0 ? k : -k];
    return k >= 0 ? x * power : x / power;
}

// What x * power (or x / power) lost when rounded to y, by its sign: an exact
// product or quotient differs from y by a remainder that fma gives exactly.
// Out of line: it is rarely needed, and the common path then needs no stack frame.
[[gnu::noinline]] double lostByScaling(double x, double y, double power, bool multiplied)
{
    return multiplied ? std::fma(x, power, -y) : std::fma(-y, power, x);
}

// For |k| < 22, so that k can move by one. The sign stays with the value.
// A multiplying scale that served is kept in `scale`.
inline double roundWithExactPowers(double x, int k, RoundingScale& scale)
{
    double power;
    double y = scaledExactly(x, k, power);
    const double magnitude = std::fabs(y);
    if (magnitude >= 1e15 || magnitude < 1e14) {
        k += magnitude >= 1e15 ? -1 : 1;
        y = scaledExactly(x, k, power);
    }
    const double n = nearestDigits(y, [&] { return lostByScaling(x, y, power, k >= 0); });
    if (k >= 0) {
        scale = static_cast<RoundingScale>(k);
        return n / power;
    }
    return n * power;
}

// ---- any other magnitude: powers of ten as pairs of doubles ------------------

// hi + lo, |lo| at most half an ulp of hi: about 106 bits.
struct DoubleDouble {
    double hi, lo;
};

DoubleDouble multiply(DoubleDouble a, DoubleDouble b)
{
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    const double s = p + e;
    return {s, e - (s - p)};
}

DoubleDouble reciprocal(DoubleDouble d)
{
    const double q = 1 / d.hi;
    const double lo = q * (std::fma(-q, d.hi, 1.0) - q * d.lo);
    const double s = q + lo;
    return {s, lo - (s - q)};
}

constexpr int kTablePower = 300;

// 10^k for |k| <= 300, made once.
const DoubleDouble& powerOfTen(int k)
{
    static const std::array<DoubleDouble, 2 * kTablePower + 1> table = [] {
        std::array<DoubleDouble, 2 * kTablePower + 1> t{};
        for (int k = 0; k <= kTablePower; ++k) {
            DoubleDouble p{kExactPowers[k % kLargestExactPower], 0};
            for (int i = k / kLargestExactPower; i > 0; --i) p = multiply(p, {kExactPowers[kLargestExactPower], 0});
            t[static_cast<size_t>(kTablePower + k)] = p;
            t[static_cast<size_t>(kTablePower - k)] = reciprocal(p);
        }
        return t;
    }();
    return table[static_cast<size_t>(kTablePower + k)];
}

DoubleDouble scaled(double a, int k)
{
    DoubleDouble v{a, 0};
    for (; k > kTablePower; k -= kTablePower) v = multiply(v, powerOfTen(kTablePower));
    for (; k < -kTablePower; k += kTablePower) v = multiply(v, powerOfTen(-kTablePower));
    return multiply(v, powerOfTen(k));
}

// v * 2^-128, rounded once also when it falls among the subnormal numbers.
double belowNormalRange(DoubleDouble v)
{
    double h = v.hi * 0x1p-128;
    if (std::fabs(h) >= 0x1p-1022) return h;  // a normal number: exact
    // What the scaling dropped, against half the spacing of subnormal numbers.
    const double rest = (v.hi - h * 0x1p128) + v.lo;
    constexpr double kHalfSpacing = 0x1p-947;  // 2^-1075, scaled by 2^128
    if (rest > kHalfSpacing) h = std::nextafter(h, HUGE_VAL);
    else if (rest < -kHalfSpacing) h = std::nextafter(h, -HUGE_VAL);
    return h;
}

double roundWithWidePowers(double a, int k)
{
    DoubleDouble y = scaled(a, k);
    if (y.hi >= 1e15 || y.hi < 1e14) {
        k += y.hi >= 1e15 ? -1 : 1;
        y = scaled(a, k);
    }
    const double n = nearestDigits(y.hi, [&] { return y.lo; });
    // Near the bottom of the range the low halves would lose bits: work 2^128 higher.
    if (k > 280) return belowNormalRange(scaled(n * 0x1p128, -k));
    const double r = scaled(n, -k).hi;
    return std::isfinite(r) ? r : HUGE_VAL;  // beyond the largest double
}

// Magnitudes beyond the exact powers of ten, subnormal numbers included.
[[gnu::noinline]] double roundBeyondExactPowers(double x)
{
    const double a = std::fabs(x);
    int binaryExponent;
    std::frexp(a, &binaryExponent);
    const int k = 14 - decimalExponentEstimate(binaryExponent + 1022);
    return std::copysign(roundWithWidePowers(a, k), x);
}

// Every other number: the scale follows from the binary exponent.
[[gnu::noinline]] double roundTo15DigitsAnew(double x, RoundingScale& scale)
{
    const int biasedExponent = static_cast<int>((std::bit_cast<uint64_t>(x) >> 52) & 0x7ff);
    if (static_cast<unsigned>(biasedExponent - 1) < 0x7fe) {  // a normal number
        const int k = 14 - decimalExponentEstimate(biasedExponent);
        if (k > -kLargestExactPower && k < kLargestExactPower) [[likely]] return roundWithExactPowers(x, k, scale);
    } else if (biasedExponent == 0x7ff || x == 0) {
        return x;  // infinities, NaN and zeros
    }
    return roundBeyondExactPowers(x);
}

}  // namespace

double roundTo15DigitsSlow(double x, RoundingScale& scale)
{
    // Any scale whose product lands in [1e14, 1e15) is the one the exponent
    // would give, so a remembered scale that fits gives the same result.
    const double power = kExactPowers[scale];
    const double y = x * power;
    const double magnitude = std::fabs(y);
    if (magnitude >= 1e14 && magnitude < 1e15) [[likely]] {
        const double n = nearestDigits(y, [&] { return lostByScaling(x, y, power, true); });
        return n / power;
    }
    return roundTo15DigitsAnew(x, scale);
}

double roundTo15DigitsSlow(double x)
{
    RoundingScale scale = 0;
    return roundTo15DigitsAnew(x, scale);
}

}  // namespace zx
