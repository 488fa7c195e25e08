/*
 * Checks the number-text helpers. formatNumber writes 15 significant digits and switches to E
 * notation outside a plain range. parseNumber accepts only complete decimal texts. roundToInt32
 * rounds ties to even and keeps only the low 32 bits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "values/NumberText.h"

namespace zx {
namespace {

// Negative zero prints as "0". Plain decimals reach down to 0.00001 and whole numbers up to 15
// digits; beyond those, a capital E exponent with no plus sign or leading zeros is used.
TEST(NumberText, FormatsWithFifteenSignificantDigits)
{
    const struct { double value; const char* text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"}, {0.1 + 0.2, "0.3"}, {123456789012345, "123456789012345"},
        {1e15, "1E15"}, {1234567890123456789.0, "1.23456789012346E18"}, {0.00001, "0.00001"},
        {0.000001, "1E-6"}, {-1.5e-7, "-1.5E-7"}, {1e300, "1E300"}, {100, "100"}, {0.25, "0.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(NumberText, ParsesNumberTexts)
{
    // Spaces around the number, a sign and a leading or trailing point are accepted. Words such as
    // "inf" and "nan", hex, a decimal comma and a value that overflows are refused.
    const struct { const char* text; bool ok; double value; } cases[] = {
        {"12", true, 12}, {" -3.5 ", true, -3.5}, {"+4", true, 4}, {".5", true, 0.5}, {"5.", true, 5},
        {"1e3", true, 1000}, {"2.5E-2", true, 0.025}, {"007", true, 7},
        {"", false, 0}, {"-", false, 0}, {".", false, 0}, {"1.2.3", false, 0}, {"1e", false, 0},
        {"x", false, 0}, {"12a", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"0x10", false, 0},
        {"1e999", false, 0}, {"1,5", false, 0},
    };
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(NumberText, RoundsToEvenAndKeepsLow32Bits)
{
    // 2147483648 wraps to the lowest int32, and 4294967297 = 2^32+1 keeps its low bits, giving 1.
    // NaN gives 0.
    const struct { double value; int32_t rounded; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.6, 2}, {-1.4, -1},
        {2147483647, 2147483647}, {2147483648.0, -2147483647 - 1}, {4294967297.0, 1}, {-4294967297.0, -1},
        {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundToInt32(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace zx
