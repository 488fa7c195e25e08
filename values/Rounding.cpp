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

// Nearest integer, ties to even, for 0 <= y < 2^51, without a library call:
// adding 1.5 * 2^52 leaves no bits for the fraction.
inline double nearestInteger(double y)
{
    constexpr double kShift = 6755399441055744.0;
    return (y + kShift) - kShift;
}

// The decimal exponent of the first digit of a > 0, or one more or one less.
inline int decimalExponentEstimate(double a)
{
    int binaryExponent = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
    if (binaryExponent == -1023) {  // subnormal
        std::frexp(a, &binaryExponent);
        --binaryExponent;
    }
    return (binaryExponent * 78913) >> 18;  // about binaryExponent * log10(2), rounded down
}

// The digits are those of the integer nearest to a * 10^k, which is kept in
// [10^14, 10^15]. `y` is a * 10^k rounded to a double; `error` gives the sign
// of what that rounding lost, and is asked for only when y lies exactly
// halfway between two integers.
template <class ErrorSign>
inline double nearestDigits(double y, ErrorSign error)
{
    double n = nearestInteger(y);
    const double halfway = y - n;
    if (halfway == 0.5 || halfway == -0.5) {
        const double lost = error();
        if (halfway > 0 && lost > 0) n += 1;
        else if (halfway < 0 && lost < 0) n -= 1;
    }
    return n;
}

// ---- magnitudes between about 1E-8 and 1E37: exact powers of ten --------------

inline double scaledExactly(double a, int k)
{
    return k >= 0 ? a * kExactPowers[k] : a / kExactPowers[-k];
}

// False when k leaves the exact powers.
bool roundWithExactPowers(double a, int k, double& out)
{
    if (k < -kLargestExactPower || k > kLargestExactPower) return false;
    double y = scaledExactly(a, k);
    if (y >= 1e15 || y < 1e14) {
        k += y >= 1e15 ? -1 : 1;
        if (k < -kLargestExactPower || k > kLargestExactPower) return false;
        y = scaledExactly(a, k);
    }
    const double p = kExactPowers[k >= 0 ? k : -k];
    // An exact product or quotient differs from y by a remainder that fma gives exactly.
    const double n = nearestDigits(y, [&] { return k >= 0 ? std::fma(a, p, -y) : std::fma(-y, p, a); });
    out = k >= 0 ? n / p : n * p;
    return true;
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

}  // namespace

double roundTo15DigitsSlow(double x)
{
    if (!std::isfinite(x) || x == 0) return x;
    const double a = std::fabs(x);
    const int k = 14 - decimalExponentEstimate(a);
    double rounded;
    if (!roundWithExactPowers(a, k, rounded)) rounded = roundWithWidePowers(a, k);
    return std::copysign(rounded, x);
}

}  // namespace zx
