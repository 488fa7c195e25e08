// Built-in numeric functions that need nothing but their arguments.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "values/Builtins.h"
#include "values/Evaluator.h"

namespace zx {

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
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

// A standard normal deviate by the polar method.
double gaussian()
{
    for (;;) {
        double u = 2 * uniform01() - 1;
        double v = 2 * uniform01() - 1;
        double s = u * u + v * v;
        if (s < 1 && s > 0) return u * std::sqrt(-2 * std::log(s) / s);
    }
}

double integerPower(double base, int64_t exponent)
{
    bool invert = exponent < 0;
    uint64_t e = invert ? static_cast<uint64_t>(-(exponent + 1)) + 1 : static_cast<uint64_t>(exponent);
    double result = 1, factor = base;
    while (e) {
        if (e & 1) result *= factor;
        factor *= factor;
        e >>= 1;
    }
    return invert ? 1 / result : result;
}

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
    if (std::trunc(x) != x) return c.fail(details::ErrorInFunction);
    int remainder = std::fmod(std::fabs(x), 2.0) == 0 ? 0 : 1;
    return c.returnNumber(remainder == wanted ? 1 : 0);
}

bool bitwise(FunctionCall& c, int op)
{
    uint32_t a = static_cast<uint32_t>(c.rounded(0)), b = static_cast<uint32_t>(c.rounded(1));
    uint32_t r = op == 0 ? (a & b) : op == 1 ? (a | b) : (a ^ b);
    return c.returnNumber(static_cast<int32_t>(r));
}

const struct {
    const char* name;
    Body body;
} kNumericBuiltins[] = {
    {"ABS", [](FunctionCall& c) { return c.returnNumber(std::fabs(c.number(0))); }},
    {"ACOS", [](FunctionCall& c) {
         double x = c.number(0);
         if (x < -1 || x > 1) return c.fail(details::NotBetweenMinusOneAndOne);
         return c.returnNumber(std::acos(x));
     }},
    {"ASIN", [](FunctionCall& c) {
         double x = c.number(0);
         if (x < -1 || x > 1) return c.fail(details::NotBetweenMinusOneAndOne);
         return c.returnNumber(std::asin(x));
     }},
    {"ATN", [](FunctionCall& c) { return c.returnNumber(std::atan(c.number(0))); }},
    {"COS", [](FunctionCall& c) {
         double x = c.number(0);
         return c.returnNumber(std::fabs(x) >= kTrigLimit ? 0 : std::cos(x));
     }},
    {"SIN", [](FunctionCall& c) {
         double x = c.number(0);
         return c.returnNumber(std::fabs(x) >= kTrigLimit ? 0 : std::sin(x));
     }},
    {"TAN", [](FunctionCall& c) { return c.returnNumber(std::tan(c.number(0))); }},
    {"HCOS", [](FunctionCall& c) { return c.returnNumber(std::cosh(c.number(0))); }},
    {"HSIN", [](FunctionCall& c) { return c.returnNumber(std::sinh(c.number(0))); }},
    {"HTAN", [](FunctionCall& c) { return c.returnNumber(std::tanh(c.number(0))); }},
    {"EXP", [](FunctionCall& c) { return c.returnNumber(std::exp(c.number(0))); }},
    {"LOG", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log(x); }, details::LogNotPositive); }},
    {"LOG10", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log10(x); }, details::Log10NotPositive); }},
    {"LOG2", [](FunctionCall& c) { return logarithm(c, [](double x) { return std::log2(x); }, details::Log2NotPositive); }},
    {"SQR", [](FunctionCall& c) {
         double x = c.number(0);
         if (x < 0) return c.fail(details::NegativeOrZeroValue);
         return c.returnNumber(std::sqrt(x));
     }},
    {"INT", [](FunctionCall& c) { return c.returnNumber(std::floor(c.number(0))); }},
    {"FRAC", [](FunctionCall& c) {
         double x = c.number(0);
         return c.returnNumber(x - std::trunc(x));
     }},
    {"SGN", [](FunctionCall& c) {
         double x = c.number(0);
         return c.returnNumber(x > 0 ? 1 : x < 0 ? -1 : 0);
     }},
    {"EVEN", [](FunctionCall& c) { return parity(c, 0); }},
    {"ODD", [](FunctionCall& c) { return parity(c, 1); }},
    {"RND", [](FunctionCall& c) {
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
         if (b == 0) return c.returnNumber(1);
         if (a == 0 && b > 0) return c.returnNumber(0);
         int64_t whole;
         double r;
         if (isWholeNumber(b, whole)) r = integerPower(a, whole);
         // Whole exponents beyond 64 bits are even, so a negative base is fine.
         else if (std::trunc(b) == b) r = std::pow(a, b);
         else if (a < 0) return c.fail(details::ErrorInFunction);
         else r = std::exp(b * std::log(a));
         if (!std::isfinite(r)) return c.fail(details::ErrorInFunction);
         return c.returnNumber(r);
     }},
    {"BIN_AND", [](FunctionCall& c) { return bitwise(c, 0); }},
    {"BIN_OR", [](FunctionCall& c) { return bitwise(c, 1); }},
    {"BIN_XOR", [](FunctionCall& c) { return bitwise(c, 2); }},
    {"INSTR", [](FunctionCall& c) {
         const std::string& s = c.text(0);
         const std::string& t = c.text(1);
         if (t.empty()) return c.returnNumber(0);
         size_t at = s.find(t);
         return c.returnNumber(at == std::string::npos ? 0 : static_cast<double>(at + 1));
     }},
};

}  // namespace

void installNumericBuiltins(Evaluator& evaluator)
{
    for (const auto& b : kNumericBuiltins) evaluator.defineFunction(b.name, b.body);
}

}  // namespace zx
