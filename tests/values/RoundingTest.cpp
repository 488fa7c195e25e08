#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "values/NumberText.h"
#include "values/Rounding.h"

namespace zx {
namespace {

TEST(Rounding, KeepsFifteenSignificantDigits)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const struct { double value; double rounded; } cases[] = {
        {0.1 + 0.2, 0.3}, {4.35 * 100, 435}, {1.0 / 3 * 3, 1}, {1.0 / 3, 0.333333333333333},
        {-(0.1 + 0.2), -0.3}, {-2.0 / 3, -0.666666666666667},
        // Whole numbers: unchanged up to 15 digits, rounded beyond.
        {0, 0}, {7, 7}, {-7, -7}, {999999999999999, 999999999999999}, {1e15, 1e15}, {1e15 + 1, 1e15},
        {1e15 + 6, 1000000000000010}, {-1e15 - 6, -1000000000000010}, {9007199254740993.0, 9.00719925474099e15},
        {1234567890123456789.0, 1.23456789012346e18},
        // Exactly halfway at the 16th digit: ties go to the even digit.
        {100000000000000.5, 100000000000000}, {100000000000001.5, 100000000000002},
        // Large and tiny magnitudes, down to the subnormal numbers.
        {1e300 / 3, 3.33333333333333e299}, {1e-300 / 3, 3.33333333333333e-301}, {2.0 / 3 * 1e-12, 6.66666666666667e-13},
        {1e22 / 3, 3.33333333333333e21}, {1e23, 1e23}, {tiny, tiny}, {-tiny, -tiny},
        {2.2250738585072014e-308, 2.2250738585072e-308},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundTo15Digits(c.value), c.rounded) << formatNumber(c.value);
        EXPECT_EQ(roundTo15Digits(c.rounded), c.rounded) << "rounding twice changes nothing: " << formatNumber(c.value);
    }
    // Beyond the largest double once rounded: the result overflows, as the text would.
    EXPECT_TRUE(std::isinf(roundTo15Digits(std::numeric_limits<double>::max())));
    EXPECT_TRUE(std::isinf(roundTo15Digits(HUGE_VAL)));
    EXPECT_TRUE(std::isnan(roundTo15Digits(NAN)));
    EXPECT_TRUE(std::signbit(roundTo15Digits(-0.0)));
}

// The rounded value is the number that the 15-digit text reads back as, for
// every magnitude a double can have.
TEST(Rounding, AgreesWithTheFifteenDigitText)
{
    std::mt19937_64 random(20261212);
    int checked = 0;
    for (int i = 0; i < 300000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        std::string text;
        formatNumberInto(x, text);
        double read = 0;
        if (!parseNumber(text, read)) {
            EXPECT_TRUE(std::isinf(roundTo15Digits(x))) << text;  // reads back beyond the largest double
            continue;
        }
        ASSERT_EQ(std::bit_cast<uint64_t>(roundTo15Digits(x)), std::bit_cast<uint64_t>(read)) << text;
        ++checked;
    }
    // Ordinary magnitudes, where most results live.
    for (int i = 0; i < 300000; ++i) {
        const double x = static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000)
                         / static_cast<double>(random() % 9999 + 1) * std::pow(10.0, static_cast<int>(random() % 41) - 20);
        std::string text;
        formatNumberInto(x, text);
        double read = 0;
        ASSERT_TRUE(parseNumber(text, read)) << text;
        ASSERT_EQ(std::bit_cast<uint64_t>(roundTo15Digits(x)), std::bit_cast<uint64_t>(read)) << text;
        ++checked;
    }
    EXPECT_GT(checked, 550000);
}

// A caller's remembered scale only speeds the rounding up: runs of results of
// one magnitude, and results that leave it (across a power of ten, to zero,
// to infinity), round as they do without one.
TEST(Rounding, ARememberedScaleGivesTheSameResults)
{
    std::mt19937_64 random(20261213);
    RoundingScale scale = 0;
    const auto expectSame = [&](double x) {
        const double withScale = roundTo15Digits(x, scale);
        ASSERT_EQ(std::bit_cast<uint64_t>(withScale), std::bit_cast<uint64_t>(roundTo15Digits(x))) << x;
    };
    for (int run = 0; run < 3000; ++run) {
        const double magnitude = std::pow(10.0, static_cast<int>(random() % 50) - 25);
        for (int i = 0; i < 50; ++i) {
            const double x = magnitude * (static_cast<double>(random() % 20000001) - 10000000) / 1234567.0;
            expectSame(x);
            expectSame(std::nextafter(magnitude, 0.0));  // just below a power of ten
            expectSame(-x / 3);
        }
    }
    for (const double x : {0.0, -0.0, 0.5, 1e-300, 5e-324, 1e300, HUGE_VAL, -HUGE_VAL, std::nan(""), 0.1 + 0.2, 999999999999999.9}) {
        if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(roundTo15Digits(x, scale)));
            continue;
        }
        expectSame(x);
    }
}

// Where the sum of an operator's result and a whole number is said to need
// no rounding, it is its own rounding: for every magnitude, near powers of
// ten and the edges of binades, and for steps small and large.
TEST(Rounding, AWholeStepThatKeepsTheDigitsNeedsNoRounding)
{
    std::mt19937_64 random(20261214);
    int skipped = 0, checked = 0;
    const auto check = [&](double a, double m) {
        a = roundTo15Digits(a);
        const double t = a + m;
        if (!wholeStepKeepsDigits(a, t)) return;
        ++skipped;
        ASSERT_EQ(std::bit_cast<uint64_t>(t), std::bit_cast<uint64_t>(roundTo15Digits(t))) << a << " + " << m;
    };
    for (int i = 0; i < 2000000; ++i, ++checked) {
        const int digits = static_cast<int>(random() % 17) - 1;  // integer digits of a
        const double magnitude = std::pow(10.0, digits);
        const double unit = static_cast<double>(random() % 1000000007) / 1000000007.0;
        double a = magnitude * (1 + 9 * unit);
        if (random() % 4 == 0) a = magnitude * (1 - unit * 1e-9);  // just below a power of ten
        if (random() % 4 == 0) a = std::ldexp(1.0 + unit * 1e-12, static_cast<int>(random() % 52));  // a binade's bottom
        if (random() % 2) a = -a;
        static const double steps[] = {0, 1, -1, 2, -3, 7, 10, -100, 12345, 1e6, -1e9, 4503599627370496.0};
        const double m = random() % 3 ? steps[random() % 12] : static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000);
        check(a, m);
    }
    EXPECT_GT(skipped, checked / 3);
    // Zeros, infinities and numbers that are not: never skipped.
    for (const double a : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")})
        for (const double m : {0.0, 1.0, -1.0}) EXPECT_FALSE(wholeStepKeepsDigits(a, a + m)) << a << " + " << m;
    // Past 10^15 a sum may need rounding again.
    EXPECT_FALSE(wholeStepKeepsDigits(1e15 - 1, 1e15 + 2));
    EXPECT_FALSE(wholeStepKeepsDigits(999999999999999.0, 1000000000000003.0));
}

}  // namespace
}  // namespace zx
