#pragma once
// The built-in functions that read no program objects, devices, files or
// outside programs. Other subsystems give the remaining reserved names their
// bodies with Evaluator::defineFunction.
#include <string>

namespace zx {

class Evaluator;

// LEN's body: the number trees read the length of a text variable in place
// when they meet it.
double textLength(const std::string& text);
// BIN_AND, BIN_OR and BIN_XOR: the number trees compute them in place too.
double bitwiseAnd(const double* arguments);
double bitwiseOr(const double* arguments);
double bitwiseXor(const double* arguments);

void installNumericBuiltins(Evaluator& evaluator);
void installStringBuiltins(Evaluator& evaluator);

inline void installBuiltins(Evaluator& evaluator)
{
    installNumericBuiltins(evaluator);
    installStringBuiltins(evaluator);
}

}  // namespace zx
