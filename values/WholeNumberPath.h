#pragma once
// Expressions on whole numbers only (integer variables and elements, whole
// constants, +, -, *, comparisons, logical operators, pure functions, LEN and
// ASC of a text variable) also run as a tree of small functions on 64-bit
// integers. Below 10^15 such values are exact, and rounding to 15 digits
// leaves them as they are, so the tree gives what the arithmetic on doubles
// gives; it hands anything else (a larger value, a negative zero, a variable
// of another kind) back to the path on doubles.
#include <cstdint>

#include "values/CompiledExpression.h"

namespace zx {

// Builds e.wholeNodes and e.wholeRoot from e.fastCode, whose constants
// (intConstant) the caller has checked to be whole.
void buildWholeNumberTree(CompiledExpression& e);

inline bool evaluateWhole(const CompiledExpression& e, const VariableStore& store, int64_t& out)
{
    return e.wholeRoot && e.wholeRoot->eval(*e.wholeRoot, store, out);
}

}  // namespace zx
