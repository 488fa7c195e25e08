/*
 * Reads the numeric argument in `slot`, checks its unrounded value against [low, high], and only
 * then rounds it into `out`.
 */
#include "host/RangedArg.h"

#include "host/Runtime.h"
#include "values/ErrorNumbers.h"
#include "values/NumberText.h"

namespace zx {

bool rangedArg(Runtime& rt, LineInfo& line, int slot, double low, double high, int rangeError, int& out)
{
    double v;
    if (!rt.numericArg(line, slot, v, errors::NotCorrectArithmeticExpression)) return false;
    // The check is written negated so that NaN, which fails every comparison, also gives
    // `rangeError`; 0.7 with low 1 fails here even though it would round to 1.
    if (!(v >= low && v <= high)) {
        rt.reportError(rangeError);
        return false;
    }
    out = roundToInt32(v);
    return true;
}

}  // namespace zx
