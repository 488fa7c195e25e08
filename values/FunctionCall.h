#pragma once
// What a function body sees: its arguments (already of the kinds its
// signature names), a place for its result and the failure channel.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "values/Details.h"
#include "values/NumberText.h"
#include "values/Value.h"

namespace zx {

// A number as a count or a position (see FunctionCall::wholeCount).
inline bool wholeCountOf(double x, int64_t& out)
{
    constexpr double kClamp = 4611686018427387904.0;  // 2^62
    if (x > -kClamp && x < kClamp) [[likely]] {
        // Whole when the integer it truncates to is itself.
        const int64_t whole = static_cast<int64_t>(x);
        if (static_cast<double>(whole) != x) return false;
        out = whole;
        return true;
    }
    // Doubles this large are whole; NaN and the infinities are not numbers.
    if (!std::isfinite(x)) return false;
    out = x > 0 ? int64_t{1} << 62 : -(int64_t{1} << 62);
    return true;
}

class Evaluator;
class VariableStore;
class EvalHost;

class FunctionCall {
public:
    FunctionCall(Evaluator& evaluator, int function, const Value* arguments, int count, Value& result)
        : evaluator_(evaluator), function_(function), arguments_(arguments), count_(count), result_(result) {}

    std::string_view name() const;
    int function() const { return function_; }
    int argumentCount() const { return count_; }
    double number(int i) const { return arguments_[i].number; }
    const std::string& text(int i) const { return arguments_[i].str(); }

    // Nearest integer, ties to even, low 32 bits kept.
    int32_t rounded(int i) const { return roundToInt32(number(i)); }
    // The argument as a whole number; false when it has a fractional part
    // (or is too large), in which case the body fails without a detail.
    bool whole(int i, int64_t& out) const { return isWholeNumber(number(i), out); }
    // The argument as a count or a position: it must have no fractional part,
    // but may be of any size; magnitudes beyond 2^62 are clamped to it, which
    // is more than any text or list can hold.
    bool wholeCount(int i, int64_t& out) const { return wholeCountOf(number(i), out); }

    bool returnNumber(double v) { result_.setNumber(v); return true; }
    bool returnText(std::string_view v) { result_.setText(v); return true; }
    // Cleared text result to fill in place; the body then returns true.
    std::string& textResult()
    {
        result_.type = ValueType::Text;
        result_.borrowed = nullptr;
        result_.text.clear();
        return result_.text;
    }

    // Fails the evaluation with a detail in the current message language.
    bool fail(const Detail& detail);
    bool fail(std::string_view english, std::string_view french);
    // Fails without a new detail: the previous one stays.
    bool failQuietly() { return false; }

    Evaluator& evaluator() { return evaluator_; }
    VariableStore& store();
    EvalHost& host();
    int language() const;

private:
    Evaluator& evaluator_;
    int function_;
    const Value* arguments_;
    int count_;
    Value& result_;
};

// Returns true with a result set, or false after fail()/failQuietly().
using FunctionBody = std::function<bool(FunctionCall&)>;

}  // namespace zx
