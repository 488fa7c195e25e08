#pragma once
// Parts of texts in loops, as T$ = T$ + MID$(S$, P%, 3) or T$ = LEFT$(T$, 20):
// a slice function (LEFT$, RIGHT$, MID$) of a text variable and of numeric
// variables or constants is taken as a view of the variable's text, without a
// value stack or a copy. Anything unusual (a system variable, an argument
// that is not a whole count) is left to the general path, which reports it.
#include <string_view>

#include "values/CompiledExpression.h"

namespace zx {

class VariableStore;

// Fills e.textSlice when the expression has that shape; `slices` gives each
// reserved function's slice form, or null.
void analyseTextSlice(CompiledExpression& e, const PureSliceFunction* slices);

// The part, a view of the text variable; false when the general path must run.
bool evaluateTextSlice(const CompiledExpression& e, const VariableStore& store, std::string_view& part);

}  // namespace zx
