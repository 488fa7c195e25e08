// Built-in string-side functions that need nothing but their arguments and
// the variable store.
#include <cstdint>
#include <string>

#include "values/Builtins.h"
#include "values/Evaluator.h"
#include "values/TextUtil.h"

namespace zx {

namespace {

using Body = bool (*)(FunctionCall&);

// Longest text STRING$ and INSERT$ may build; beyond it the call fails
// instead of exhausting memory. Joining texts has the same limit.
constexpr int64_t kMaxBuiltText = int64_t{1} << 28;

// Writes digits backwards from the end of the buffer, least significant first: 10 in base 2 gives
// 1010. The 72 bytes hold 64 binary digits plus a sign.
bool digitsInBase(FunctionCall& c, unsigned base)
{
    int64_t n;
    if (!c.whole(0, n)) {
        // A fractional number cannot be converted at all; a whole one too
        // large for 64 bits is refused by the function.
        int64_t clamped;
        return c.wholeCount(0, clamped) ? c.fail(details::ErrorInFunction) : c.failQuietly();
    }
    // Same overflow-free negation as in integerPower: the magnitude 2^63 of the most negative
    // value fits only in uint64_t.
    uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
    char buffer[72];
    int at = sizeof buffer;
    do {
        buffer[--at] = "0123456789ABCDEF"[magnitude % base];
        magnitude /= base;
    } while (magnitude);
    // The sign goes in front of the magnitude's digits, so -10 in base 16 gives "-A" rather than a
    // two's complement form.
    if (n < 0) buffer[--at] = '-';
    return c.returnText(std::string_view(buffer + at, sizeof buffer - static_cast<size_t>(at)));
}

// Moves a start and an end index inward past bytes that vtext::isBlank accepts. The right scan
// stops at b, so a text that is all blanks becomes empty without the indexes crossing.
bool trimmed(FunctionCall& c, bool left, bool right)
{
    std::string_view s = c.text(0);
    size_t b = 0, e = s.size();
    if (left) while (b < e && vtext::isBlank(s[b])) ++b;
    if (right) while (e > b && vtext::isBlank(s[e - 1])) --e;
    return c.returnText(s.substr(b, e - b));
}

// The parts LEFT$, RIGHT$ and MID$ give, or why they give none. Their
// bodies and their slice forms (for the fast path) share them.
enum class Slicing { Done, NotWhole, Negative, NegativeOrZero };

// A count beyond the length is clamped to it: LEFT$("ABC", 5) gives "ABC" and RIGHT$("ABC", 2)
// gives "BC". A zero count gives an empty part.
Slicing leftOrRightPart(std::string_view s, double count, bool fromLeft, std::string_view& part)
{
    int64_t n;
    if (!wholeCountOf(count, n)) return Slicing::NotWhole;
    if (n < 0) return Slicing::Negative;
    const size_t k = n > static_cast<int64_t>(s.size()) ? s.size() : static_cast<size_t>(n);
    part = fromLeft ? s.substr(0, k) : s.substr(s.size() - k);
    return Slicing::Done;
}

// The start p is 1-based, and both p and n must be at least 1. A start beyond the end gives an
// empty part; otherwise substr clamps the length, so MID$("HELLO", 4, 10) gives "LO".
Slicing midPart(std::string_view s, double start, double count, std::string_view& part)
{
    int64_t p, n;
    if (!wholeCountOf(start, p) || !wholeCountOf(count, n)) return Slicing::NotWhole;
    if (p <= 0 || n <= 0) return Slicing::NegativeOrZero;
    part = p > static_cast<int64_t>(s.size()) ? std::string_view() : s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
    return Slicing::Done;
}

// NotWhole fails quietly with no new detail; the other failures report a detail that names the
// sign that is wrong.
bool returnPart(FunctionCall& c, Slicing how, std::string_view part)
{
    switch (how) {
    case Slicing::Done: return c.returnText(part);
    case Slicing::NotWhole: return c.failQuietly();
    case Slicing::Negative: return c.fail(details::NegativeValue);
    case Slicing::NegativeOrZero: return c.fail(details::NegativeOrZeroValue);
    }
    return false;
}

bool leftOrRight(FunctionCall& c, bool fromLeft)
{
    std::string_view part;
    return returnPart(c, leftOrRightPart(c.text(0), c.number(1), fromLeft, part), part);
}

const struct {
    const char* name;
    Body body;
} kStringBuiltins[] = {
    {"VAL", [](FunctionCall& c) {
         double v;
         // VAL fails where parseNumber refuses the text. NUMERIC runs the same parse and gives 1
         // or 0, so the two agree on what counts as a number.
         if (!parseNumber(c.text(0), v)) return c.fail(details::ErrorInFunction);
         return c.returnNumber(v);
     }},
    {"NUMERIC", [](FunctionCall& c) {
         double v;
         return c.returnNumber(parseNumber(c.text(0), v) ? 1 : 0);
     }},
    {"VARIABLE", [](FunctionCall& c) { return c.returnNumber(c.store().findAnyCase(c.text(0)) != 0 ? 1 : 0); }},
    {"UPPER$", [](FunctionCall& c) {
         // Copies the argument into the result and converts it in place one byte at a time, so the
         // length never changes.
         std::string& out = c.textResult();
         out = c.text(0);
         for (char& ch : out) ch = vtext::upper(ch);
         return true;
     }},
    {"LOWER$", [](FunctionCall& c) {
         std::string& out = c.textResult();
         out = c.text(0);
         for (char& ch : out) ch = vtext::lower(ch);
         return true;
     }},
    {"TRIM$", [](FunctionCall& c) { return trimmed(c, true, true); }},
    {"LTRIM$", [](FunctionCall& c) { return trimmed(c, true, false); }},
    {"RTRIM$", [](FunctionCall& c) { return trimmed(c, false, true); }},
    {"STR$", [](FunctionCall& c) {
         formatNumberInto(c.number(0), c.textResult());
         return true;
     }},
    {"CHR$", [](FunctionCall& c) {
         // Accepts 0 through 255 and returns one byte. A value that is not whole fails quietly; a
         // negative value or one above 255 fails with its own detail.
         int64_t n;
         if (!c.wholeCount(0, n)) return c.failQuietly();
         if (n < 0) return c.fail(details::NegativeValue);
         if (n > 255) return c.fail(details::GreaterThan255);
         c.textResult().push_back(static_cast<char>(n));
         return true;
     }},
    {"LEFT$", [](FunctionCall& c) { return leftOrRight(c, true); }},
    {"RIGHT$", [](FunctionCall& c) { return leftOrRight(c, false); }},
    {"MID$", [](FunctionCall& c) {
         std::string_view part;
         return returnPart(c, midPart(c.text(0), c.number(1), c.number(2), part), part);
     }},
    {"INSERT$", [](FunctionCall& c) {
         // The second text goes in before byte p of the first, counting from 1: position 1 puts it
         // in front, and a position past the end appends it, so INSERT$("AB", "X", 9) gives "ABX".
         int64_t p;
         if (!c.wholeCount(2, p)) return c.failQuietly();
         if (p <= 0) return c.fail(details::NegativeOrZeroValue);
         const std::string& s = c.text(0);
         // The combined length is checked against kMaxBuiltText before anything is built.
         if (static_cast<int64_t>(s.size() + c.text(1).size()) > kMaxBuiltText)
             return c.fail(details::ErrorInFunction);
         size_t at = p - 1 > static_cast<int64_t>(s.size()) ? s.size() : static_cast<size_t>(p - 1);
         std::string& out = c.textResult();
         out.reserve(s.size() + c.text(1).size());
         out.append(s, 0, at).append(c.text(1)).append(s, at);
         return true;
     }},
    {"STRING$", [](FunctionCall& c) {
         // The checks run in a fixed order: first the count (1 to 2^28), then a second argument of
         // exactly one byte. STRING$(3, "*") gives "***".
         int64_t n;
         if (!c.wholeCount(0, n)) return c.failQuietly();
         if (n <= 0) return c.fail(details::NegativeOrZeroValue);
         if (c.text(1).size() != 1) return c.fail(details::InvalidCharacter);
         if (n > kMaxBuiltText) return c.fail(details::ErrorInFunction);
         c.textResult().assign(static_cast<size_t>(n), c.text(1)[0]);
         return true;
     }},
    {"BIN$", [](FunctionCall& c) { return digitsInBase(c, 2); }},
    {"HEX$", [](FunctionCall& c) { return digitsInBase(c, 16); }},
};

}  // namespace

// The count of bytes, returned as a double; runtime texts are Latin-1, so the byte count and the
// character count agree.
double textLength(const std::string& text) { return static_cast<double>(text.size()); }

// The general bodies are defined first. LEFT$, RIGHT$ and MID$ then get slice forms under the same
// names. A slice form succeeds only when its shared helper returns Done, and it leaves every
// failure to the general body.
void installStringBuiltins(Evaluator& evaluator)
{
    for (const auto& b : kStringBuiltins) evaluator.defineFunction(b.name, b.body);
    evaluator.definePureTextFunction("LEN", textLength);
    evaluator.definePureTextFunction("ASC", [](const std::string& s) {
        // The empty text gives 0. Otherwise the first byte is read as unsigned, so a byte above
        // 127 stays positive.
        return s.empty() ? 0.0 : static_cast<double>(static_cast<unsigned char>(s[0]));
    });
    evaluator.definePureSliceFunction("LEFT$", [](std::string_view s, const double* a, std::string_view& part) {
        return leftOrRightPart(s, a[0], true, part) == Slicing::Done;
    });
    evaluator.definePureSliceFunction("RIGHT$", [](std::string_view s, const double* a, std::string_view& part) {
        return leftOrRightPart(s, a[0], false, part) == Slicing::Done;
    });
    evaluator.definePureSliceFunction("MID$", [](std::string_view s, const double* a, std::string_view& part) {
        // a[0] is the start and a[1] the count, in that order.
        return midPart(s, a[0], a[1], part) == Slicing::Done;
    });
}

}  // namespace zx
