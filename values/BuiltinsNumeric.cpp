// Built-in numeric functions that need nothing but their arguments.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "values/Builtins.h"
#include "values/Evaluator.h"

namespace zx {

// The low 32 bits of the nearest integers (ties to even).
double bitwiseAnd(const double* a) { return andBits(roundToInt32(a[0]), roundToInt32(a[1])); }
// Same rounding as bitwiseAnd: each argument becomes its nearest 32-bit integer before the bits
// combine, and the combined bits come back as a double.
double bitwiseOr(const double* a) { return orBits(roundToInt32(a[0]), roundToInt32(a[1])); }
double bitwiseXor(const double* a) { return xorBits(roundToInt32(a[0]), roundToInt32(a[1])); }

namespace {

using Body = bool (*)(FunctionCall&);

// Above this magnitude the processor's sine and cosine instructions give up;
// the language defines the result as 0 there.
constexpr double kTrigLimit = 9223372036854775808.0;  // 2^63

double uniform01()
{
    // Seeded once per process; runs do not reseed it.
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // Keeps the top 53 bits of the 64-bit draw (the shift by 11) and scales them by 2^-53, so each
    // result is k/2^53 for k from 0 to 2^53-1: 0 can occur and 1 never does.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

// A standard normal deviate by the polar method.
double gaussian()
{
    // Picks points in the square [-1,1) x [-1,1) until one lies strictly inside the unit circle
    // and off the origin; at s = 0 the term log(s)/s has no value.
    for (;;) {
        double u = 2 * uniform01() - 1;
        double v = 2 * uniform01() - 1;
        double s = u * u + v * v;
        // Only the u half of the pair is returned; the deviate that v would give is not kept.
        if (s < 1 && s > 0) return u * std::sqrt(-2 * std::log(s) / s);
    }
}

// Exponentiation by squaring: for exponent 5 (binary 101) the result takes factor base and then
// base^4, giving base^5 in three passes of the loop.
double integerPower(double base, int64_t exponent)
{
    bool invert = exponent < 0;
    // Negating exponent+1 and then adding 1 gives the magnitude without overflow, even for the
    // most negative int64_t, whose negation does not fit: -3 becomes 2, then 3.
    uint64_t e = invert ? static_cast<uint64_t>(-(exponent + 1)) + 1 : static_cast<uint64_t>(exponent);
    double result = 1, factor = base;
    while (e) {
        if (e & 1) result *= factor;
        factor *= factor;
        e >>= 1;
    }
    // A negative exponent inverts at the end, so 2 to the -3 gives 1/8; a zero base gives 1/0, an
    // infinity that the caller's finiteness check turns into a failure.
    return invert ? 1 / result : result;
}

// Zero and negative arguments fail with the detail the caller passes. Any non-finite result, such
// as one from a NaN argument, fails with the generic detail.
bool logarithm(FunctionCall& c, double (*f)(double), const Detail& notPositive)
{
    double x = c.number(0);
    if (x <= 0) return c.fail(notPositive);
    double r = f(x);
    if (!std::isfinite(r)) return c.fail(details::ErrorInFunction);
    return c.returnNumber(r);
}

bool parity(FunctionCall& c, int wanted)
{
    double x = c.number(0);
    // Only whole numbers are accepted, so 2.5 fails. For -3, fmod(3, 2) is 1, so ODD gives 1 and
    // EVEN gives 0.
    if (std::trunc(x) != x) return c.fail(details::ErrorInFunction);
    int remainder = std::fmod(std::fabs(x), 2.0) == 0 ? 0 : 1;
    return c.returnNumber(remainder == wanted ? 1 : 0);
}

// Functions that cannot fail, an overflow aside.
const struct {
    const char* name;
    PureNumericFunction f;
} kPureBuiltins[] = {
    {"ABS", [](const double* a) -> double { return std::fabs(a[0]); }},
    {"ATN", [](const double* a) -> double { return std::atan(a[0]); }},
    {"COS", [](const double* a) -> double { return std::fabs(a[0]) >= kTrigLimit ? 0 : std::cos(a[0]); }},
    {"SIN", [](const double* a) -> double { return std::fabs(a[0]) >= kTrigLimit ? 0 : std::sin(a[0]); }},
    {"TAN", [](const double* a) -> double { return std::tan(a[0]); }},
    {"HCOS", [](const double* a) -> double { return std::cosh(a[0]); }},
    {"HSIN", [](const double* a) -> double { return std::sinh(a[0]); }},
    {"HTAN", [](const double* a) -> double { return std::tanh(a[0]); }},
    {"EXP", [](const double* a) -> double { return std::exp(a[0]); }},
    {"INT", [](const double* a) -> double { return std::floor(a[0]); }},
    {"FRAC", [](const double* a) -> double { return a[0] - std::trunc(a[0]); }},
    {"SGN", [](const double* a) -> double { return a[0] > 0 ? 1 : a[0] < 0 ? -1 : 0; }},
    {"BIN_AND", bitwiseAnd},
    {"BIN_OR", bitwiseOr},
    {"BIN_XOR", bitwiseXor},
};

// Bodies that take a FunctionCall so that they can fail with a detail. They are installed with
// defineFunction, while the table above goes through definePureFunction.
const struct {
    const char* name;
    Body body;
} kNumericBuiltins[] = {
    {"ACOS", [](FunctionCall& c) {
         double x = c.number(0);
         // Outside [-1, 1] there is no real result, so the call fails before acos is reached.
         if (x < -1 || x > 1) return c.fail(details::NotBetweenMinusOneAndOne);
         return c.returnNumber(std::acos(x));
     }},
    {"ASIN", [](FunctionCall& c) {
         double x = c.number(0);
         if (x < -1 || x > 1) return c.fail(details::NotBetweenMinusOneAndOne);
         return c.returnNumber(std::asin(x));
     }},
    {"LOG", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log(x); }, details::LogNotPositive); }},
    {"LOG10", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log10(x); }, details::Log10NotPositive); }},
    {"LOG2", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log2(x); }, details::Log2NotPositive); }},
    {"SQR", [](FunctionCall& c) {
         double x = c.number(0);
         // Only negatives fail; SQR(0) returns 0.
         if (x < 0) return c.fail(details::NegativeOrZeroValue);
         return c.returnNumber(std::sqrt(x));
     }},
    {"EVEN", [](FunctionCall& c) { return parity(c, 0); }},
    {"ODD", [](FunctionCall& c) { return parity(c, 1); }},
    {"RND", [](FunctionCall& c) {
         // Every result lies in [0, x): a normal deviate centred on x/2 with spread x, folded at
         // zero, drawn again while it reaches x. For x = 10, a deviate of 0.3 gives 8, which is
         // kept; 0.6 gives 11, which is drawn again.
         double x = c.number(0);
         if (x <= 0) return c.fail(details::NegativeOrZeroValue);
         double r;
         do r = std::fabs(x / 2 + x * gaussian());
         while (r >= x);
         return c.returnNumber(r);
     }},
    // The address (or, for an expression, its value) was computed before the call.
    {"ADR", [](FunctionCall& c) { return c.returnNumber(c.number(0)); }},
    {"POWER", [](FunctionCall& c) {
         double a = c.number(0), b = c.number(1);
         // A zero exponent gives 1 whatever the base is. A zero base with a positive exponent
         // gives 0 without further work.
         if (b == 0) return c.returnNumber(1);
         if (a == 0 && b > 0) return c.returnNumber(0);
         int64_t whole;
         double r;
         // A whole exponent that isWholeNumber accepts goes through repeated squaring, so (-2)^3 =
         // -8. A fractional exponent of a negative base fails, and otherwise a^b is e^(b*ln a):
         // 4^0.5 = e^(0.5*ln 4) = 2.
         if (isWholeNumber(b, whole)) r = integerPower(a, whole);
         // Whole exponents beyond 64 bits are even, so a negative base is fine.
         else if (std::trunc(b) == b) r = std::pow(a, b);
         else if (a < 0) return c.fail(details::ErrorInFunction);
         else r = std::exp(b * std::log(a));
         // Overflow to infinity fails the call, so 10^400 is an error rather than an infinite
         // value.
         if (!std::isfinite(r)) return c.fail(details::ErrorInFunction);
         return c.returnNumber(r);
     }},
    {"INSTR", [](FunctionCall& c) {
         const std::string& s = c.text(0);
         const std::string& t = c.text(1);
         // An empty search text gives 0 rather than 1.
         if (t.empty()) return c.returnNumber(0);
         size_t at = s.find(t);
         // Positions are 1-based and 0 means not found: INSTR("ABCBC", "BC") finds offset 1 and
         // returns 2.
         return c.returnNumber(at == std::string::npos ? 0 : static_cast<double>(at + 1));
     }},
};

}  // namespace

void installNumericBuiltins(Evaluator& evaluator)
{
    for (const auto& b : kNumericBuiltins) evaluator.defineFunction(b.name, b.body);
    for (const auto& b : kPureBuiltins) evaluator.definePureFunction(b.name, b.f);
}

}  // namespace zx
