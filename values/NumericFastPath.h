#pragma once
// Most expressions in loops are plain arithmetic and comparisons on numeric
// variables and constants. Those run as trees of small functions on doubles
// or whole numbers (NumberTree.h), with no value tags and no text handling;
// anything unusual at run time (a string or array in a
// numeric place, a system variable, a division by zero, an overflow) makes the
// fast path give up, and the general evaluator then runs the expression
// from the start and reports what it finds. The fast path has no side effects,
// so running the expression again is always safe.
#include "values/CompiledExpression.h"

namespace zx {

class VariableStore;

// Marks the expression as eligible when its code only uses numbers, numeric
// variables, arithmetic, comparisons, logical operators and pure numeric
// functions in a consistent way. `pure` and `pureText` give each reserved
// function's pure form, or null.
void analyseNumericFastPath(CompiledExpression& e, const PureNumericFunction* pure, const PureTextFunction* pureText);

// Evaluates an eligible expression. False when it cannot (the caller then
// takes the general path). `logical` tells a truth value from a number.
bool evaluateNumericFast(const CompiledExpression& e, const VariableStore& store, double& out, bool& logical);

}  // namespace zx
