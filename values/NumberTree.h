#pragma once
// The numeric fast path's expressions as trees of small functions, one per
// operator and operand kind, built once per expression.
//
// Every fast expression gets a tree on doubles, which does what the fast
// code does step by step: each result rounded to 15 digits, a division by
// zero or a failed index handed back to the general path.
//
// Expressions on whole numbers only (integer variables and elements, whole
// constants, +, -, *, comparisons, logical operators, pure functions, LEN and
// ASC of a text variable) also get a tree on 64-bit integers. Below 10^15
// such values are exact, and rounding to 15 digits leaves them as they are,
// so that tree gives what the one on doubles gives; it hands anything else (a
// larger value, a negative zero, a variable of another kind) back to it.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "values/CompiledExpression.h"

namespace zx {

// Builds the trees from e.fastCode (the whole-number one only when
// `wholeNumbers`: the caller has checked the constants' intConstant forms).
void buildNumberTrees(CompiledExpression& e, bool wholeNumbers);

// Whether `e` is the integer variable `name` (upper case) plus or minus a
// whole constant, on the whole-number path: `step` is then the signed constant.
bool wholeStepOf(const CompiledExpression& e, std::string_view name, int64_t& step);

inline bool evaluateWhole(const CompiledExpression& e, const VariableStore& store, int64_t& out)
{
    return e.wholeRoot && e.wholeRoot->eval(*e.wholeRoot, store, out);
}

// An overflow on the way shows as a result that is not finite: the general
// path then reports it.
inline bool evaluateReal(const CompiledExpression& e, const VariableStore& store, double& out)
{
    return e.realRoot->eval(*e.realRoot, store, out) && std::isfinite(out);
}

}  // namespace zx
