#pragma once
// The built-in functions that read no program objects, devices, files or
// outside programs. Other subsystems give the remaining reserved names their
// bodies with Evaluator::defineFunction.
namespace zx {

class Evaluator;

void installNumericBuiltins(Evaluator& evaluator);
void installStringBuiltins(Evaluator& evaluator);

inline void installBuiltins(Evaluator& evaluator)
{
    installNumericBuiltins(evaluator);
    installStringBuiltins(evaluator);
}

}  // namespace zx
