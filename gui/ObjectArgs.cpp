/*
 * Checks the arguments of object statements. Each reader evaluates one slot with rt.numericArg or
 * rt.stringArg, reports exactly one error through rt.reportError when it fails, and otherwise
 * writes the value to its out-parameter. Range tests run on the unrounded double, and roundToInt32
 * is applied only to values that have passed. acceptedObject then looks the number up in the
 * GuiState object table and checks its kind. Object 0 always counts as Kind::None, whatever its
 * record holds.
 */
#include "gui/ObjectArgs.h"

#include <cmath>
#include <limits>

#include "values/NumberText.h"

namespace zx {

bool objectNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!rt.numericArg(line, slot, v)) {
        rt.reportError(errors::ObjectNumberExpression);
        return false;
    }
    // The test is negated so that NaN fails too. With highest 5, the value 5.4 passes and is
    // rounded, 5.6 fails, and so does -0.3 even though it would round to 0.
    if (!(v >= 0 && v <= guiState(rt).objects.highest)) {
        rt.reportError(errors::ObjectNumberOutOfRange);
        return false;
    }
    n = roundToInt32(v);
    return true;
}

bool newObjectNumberArg(Runtime& rt, LineInfo& line, int slot, int& n)
{
    double v;
    if (!rt.numericArg(line, slot, v)) {
        rt.reportError(errors::ObjectNumberExpression);
        return false;
    }
    // Numbers beyond 32 bits would wrap around: out of range as well.
    if (!(v >= 0.5 && v < std::numeric_limits<int32_t>::max())) {
        rt.reportError(errors::ObjectNumberOutOfRange);
        return false;
    }
    n = roundToInt32(v);
    // Rejects any accepted value that roundToInt32 turns into less than 1.
    if (n < 1) {
        rt.reportError(errors::ObjectNumberOutOfRange);
        return false;
    }
    return true;
}

GuiObject* acceptedObject(Runtime& rt, int n, KindSet accepted)
{
    GuiObject* o = guiState(rt).objects.find(n);
    if (!o) {
        rt.reportError(errors::ObjectDoesNotExist);
        return nullptr;
    }
    // The main window, object 0, is accepted only where the set includes Kind::None.
    if (!accepted.has(n == 0 ? Kind::None : o->rec.kind)) {
        rt.reportError(errors::WrongObjectKind);
        return nullptr;
    }
    return o;
}

bool roundedArg(Runtime& rt, LineInfo& line, int slot, int& out)
{
    double v;
    if (!rt.numericArg(line, slot, v)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return false;
    }
    out = roundToInt32(v);
    return true;
}

namespace {

// Shared by greaterThanZeroArg (strict, v > low) and notNegativeArg (v >= low).
bool lowerBoundArg(Runtime& rt, LineInfo& line, int slot, double low, bool strict, int rangeError, int& out)
{
    double v;
    if (!rt.numericArg(line, slot, v)) {
        rt.reportError(errors::NotCorrectArithmeticExpression);
        return false;
    }
    // The bound is tested on the unrounded value, and NaN fails either comparison.
    if (!(strict ? v > low : v >= low)) {
        rt.reportError(rangeError);
        return false;
    }
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    // Values at or beyond the largest 32-bit integer are clamped instead of rounded. For example,
    // 1e12 gives 2147483647.
    out = v >= kLargest ? std::numeric_limits<int32_t>::max() : roundToInt32(v);
    return true;
}

}  // namespace

bool greaterThanZeroArg(Runtime& rt, LineInfo& line, int slot, int rangeError, int& out)
{
    return lowerBoundArg(rt, line, slot, 0, true, rangeError, out);
}

bool notNegativeArg(Runtime& rt, LineInfo& line, int slot, int rangeError, int& out)
{
    return lowerBoundArg(rt, line, slot, 0, false, rangeError, out);
}

bool textArgument(Runtime& rt, LineInfo& line, int slot, std::string& out)
{
    if (!rt.stringArg(line, slot, out)) {
        rt.reportError(errors::NotCorrectStringExpression);
        return false;
    }
    return true;
}

bool colorArgs(Runtime& rt, LineInfo& line, int firstSlot, QColor& out)
{
    int c[3];
    for (int i = 0; i < 3; ++i)
        if (!rangedArg(rt, line, firstSlot + i, 0, 255, errors::ValueNotIn0To255, c[i])) return false;
    out = QColor(c[0], c[1], c[2]);
    return true;
}

}  // namespace zx
