/*
 * Passes a call's name lookup, its failure details and access to the store, host and language
 * through to the evaluator it was built with.
 */
#include "values/FunctionCall.h"

#include "values/Evaluator.h"
#include "values/ReservedFunctions.h"

namespace zx {

std::string_view FunctionCall::name() const { return reservedFunction(function_).name; }

// Both fail overloads record a detail on the evaluator and return false, so a body can end with
// return fail(...).
bool FunctionCall::fail(const Detail& detail)
{
    evaluator_.setErrorDetail(detail);
    return false;
}

bool FunctionCall::fail(std::string_view english, std::string_view french)
{
    evaluator_.setErrorDetail(english, french);
    return false;
}

VariableStore& FunctionCall::store() { return evaluator_.store(); }
EvalHost& FunctionCall::host() { return evaluator_.host(); }
int FunctionCall::language() const { return evaluator_.language(); }

}  // namespace zx
