/*
 * analyseTextSlice recognises a compiled expression that is a text-variable push, one or two
 * numeric pushes, then a call of a function that has a slice form, and records that shape in
 * e.textSlice. evaluateTextSlice later reads the numeric arguments through the variable cells and
 * hands the slice function the variable's own text. It returns false whenever the general path
 * must run instead, so callers try it first and fall back.
 */
#include "values/TextSlicePath.h"

#include "values/VariableCells.h"

namespace zx {

namespace {

bool isTextName(const std::string& name) { return !name.empty() && name.back() == '$'; }

}  // namespace

void analyseTextSlice(CompiledExpression& e, const PureSliceFunction* slices)
{
    // Reset first, so a rejected expression keeps no slice from an earlier analysis.
    e.textSlice = TextSlice();
    const size_t n = e.code.size();
    // Three instructions are text, one argument and call, as in LEFT$(T$, 20). Four add a second
    // argument, as in MID$(S$, P%, 3).
    if (!e.valid || n < 3 || n > 4) return;
    const Instruction& call = e.code[n - 1];
    // The call must consume every pushed value, so nothing else is on the stack.
    if (call.op != OpCode::Call || call.argumentCount != n - 1 || !slices[call.operand]) return;
    const Instruction& text = e.code[0];
    if (text.op != OpCode::PushVariable || !isTextName(e.variables[static_cast<size_t>(text.operand)].name)) return;
    TextSlice slice;
    slice.text = text.operand;
    slice.argumentCount = static_cast<int>(n) - 2;
    for (size_t i = 1; i + 1 < n; ++i) {
        const Instruction& ins = e.code[i];
        TextSlice::Argument& a = slice.arguments[i - 1];
        if (ins.op == OpCode::PushNumber) a.constant = e.numbers[static_cast<size_t>(ins.operand)];
        else if (ins.op == OpCode::PushVariable && !isTextName(e.variables[static_cast<size_t>(ins.operand)].name))
            a.variable = ins.operand;
        else return;
    }
    slice.slice = slices[call.operand];
    e.textSlice = slice;
}

bool evaluateTextSlice(const CompiledExpression& e, const VariableStore& store, std::string_view& part)
{
    const TextSlice& t = e.textSlice;
    double arguments[2] = {0, 0};
    for (int i = 0; i < t.argumentCount; ++i) {
        const TextSlice::Argument& a = t.arguments[i];
        if (a.variable < 0) arguments[i] = a.constant;
        else if (!readVariable(e.variables[static_cast<size_t>(a.variable)], store, arguments[i])) return false;
    }
    // A slot of 0, a system variable or a text variable that is not a string scalar sends the
    // expression to the general path.
    const int slot = slotOf(e.variables[static_cast<size_t>(t.text)], store);
    if (slot == 0 || VariableStore::isSystemSlot(slot) || store.kind(slot) != KindString) return false;
    return t.slice(store.textOf(slot), arguments, part);
}

}  // namespace zx
