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

void installNumericBuiltins(Evaluator& evaluator);
void installStringBuiltins(Evaluator& evaluator);

inline void installBuiltins(Evaluator& evaluator)
{
    installNumericBuiltins(evaluator);
    installStringBuiltins(evaluator);
}

}  // namespace zx
