/*
 * Decides whether a compiled expression can take the numeric fast path and, if it can, rewrites it
 * into fast code and builds its number trees. analyseNumericFastPath first walks e.code with a
 * stack of static types (number or truth value), giving up on any instruction or type mix it does
 * not handle. Only when exactly one value would remain does it rebuild e.fastCode, folding a
 * constant into the operator after it and a text variable into the pure text function after it.
 * integerEligible then decides whether the whole-number tree is built as well. evaluateNumericFast
 * reads a lone constant or variable directly and otherwise runs the tree on doubles.
 */
#include "values/NumericFastPath.h"

#include <cmath>

#include "values/Names.h"
#include "values/NumberText.h"
#include "values/Rounding.h"
#include "values/VariableCells.h"
#include "values/VariableStore.h"
#include "values/NumberTree.h"

namespace zx {

// Caches the variable's slot, the store generation it was found in, its kind and, for numeric
// cells, its value address in the reference itself.
void resolveVariable(const VariableRef& ref, const VariableStore& store)
{
    ref.slot = store.find(ref.name);
    ref.generation = store.generation();
    // Slot 0 (name not found) and system slots both get KindNone, so neither is read as a plain
    // cell.
    ref.cellKind = ref.slot == 0 || VariableStore::isSystemSlot(ref.slot) ? KindNone : store.kind(ref.slot);
    // Only integer and real cells get a direct address; every other kind leaves `cell` null.
    ref.cell = ref.cellKind == KindInteger || ref.cellKind == KindReal ? store.valueAddress(ref.slot) : nullptr;
}

namespace {

// Depth limit of the static type stack; an expression whose stackNeeded exceeds it never takes the
// fast path.
constexpr int kMaxFastStack = 32;

// Decides the result's kind from the last instruction alone: A < B AND C > D ends on And, so its
// result is a truth value.
bool isLogicalResult(OpCode last)
{
    return last == OpCode::Compare || last == OpCode::And || last == OpCode::Or || last == OpCode::Not;
}


// Operators that can absorb the PushNumber just before them as their right operand. Divide is
// among them, so a constant divisor is folded too, but integerEligible still rejects it.
bool takesConstantOperand(OpCode op)
{
    return op == OpCode::Add || op == OpCode::Subtract || op == OpCode::Multiply || op == OpCode::Divide
           || op == OpCode::Compare;
}

}  // namespace

namespace {

// The pure text function applied to the text variable pushed at `i`, or null.
PureTextFunction measureAt(const CompiledExpression& e, size_t i, const PureTextFunction* pureText)
{
    // A text variable as the very last instruction has no call after it to measure it.
    if (i + 1 >= e.code.size()) return nullptr;
    const Instruction& next = e.code[i + 1];
    // The call must take exactly one argument, and the pureText entry for that function must be
    // non-null.
    return next.op == OpCode::Call && next.argumentCount == 1 ? pureText[next.operand] : nullptr;
}

bool isTextName(const std::string& name) { return !name.empty() && name.back() == '$'; }

}  // namespace

namespace {

bool isIntegerName(const std::string& name) { return !name.empty() && name.back() == '%'; }

// A constant the whole-number path can take as it is (not -0, a value of its own on doubles).
bool smallWhole(double x, int64_t& out)
{
    // The negated range test also rejects NaN. trunc rejects fractions (3.5 truncates to 3), and
    // the signbit test rejects -0, whose sign bit is set although it is not below zero.
    if (!(x > -2147483648.0 && x < 2147483648.0) || std::trunc(x) != x || std::signbit(x) != (x < 0)) return false;
    out = static_cast<int64_t>(x);
    return true;
}

// Whether the fast code only ever handles whole numbers below 10^15, where
// exact integer arithmetic gives what the rounded arithmetic on doubles gives:
// integer variables and elements, whole constants, measured texts and pure
// functions (checked when they run), and no division. Sets the constants'
// integer forms.
bool integerEligible(CompiledExpression& e)
{
    for (FastInstruction& f : e.fastCode) {
        switch (f.op) {
        case OpCode::PushNumber:
            // Only a PushNumber that was not folded into an operator is left here; its value is
            // still in e.numbers.
            if (!smallWhole(e.numbers[static_cast<size_t>(f.operand)], f.intConstant)) return false;
            break;
        case OpCode::PushVariable:
        case OpCode::PushElement1:
        case OpCode::PushElement2:
            if (!isIntegerName(e.variables[static_cast<size_t>(f.operand)].name)) return false;
            break;
        case OpCode::Add: case OpCode::Subtract: case OpCode::Multiply: case OpCode::Compare:
            // A folded constant was copied into f.constant, so that copy is the one checked.
            if (f.constantOperand && !smallWhole(f.constant, f.intConstant)) return false;
            break;
        // These are accepted here because their values are checked when they run. Divide and any
        // other operator fall to the default and get no whole-number tree.
        case OpCode::MeasureText: case OpCode::Call: case OpCode::Negate:
        case OpCode::And: case OpCode::Or: case OpCode::Not:
            break;
        default:
            return false;
        }
    }
    return true;
}

}  // namespace

void analyseNumericFastPath(CompiledExpression& e, const PureNumericFunction* pure, const PureTextFunction* pureText)
{
    // Cleared first, so every early return leaves the expression off the fast path.
    e.numericFast = false;
    if (!e.valid || e.code.empty() || e.stackNeeded > kMaxFastStack) return;
    // Static types of the stack: false number, true truth value.
    bool types[kMaxFastStack];
    int sp = 0;
    for (size_t i = 0; i < e.code.size(); ++i) {
        const Instruction& ins = e.code[i];
        switch (ins.op) {
        case OpCode::PushNumber:
            types[sp++] = false;
            break;
        case OpCode::PushVariable: {
            const std::string& name = e.variables[static_cast<size_t>(ins.operand)].name;
            if (name.empty()) return;
            if (isTextName(name)) {
                // Only as the argument of a pure text function: LEN(T$).
                if (!measureAt(e, i, pureText)) return;
                // Skips the call that measures the text; the pair leaves one number, the
                // function's result.
                ++i;
            }
            types[sp++] = false;
            break;
        }
        case OpCode::PushElement1:
        case OpCode::PushElement2: {
            const int indexes = ins.op == OpCode::PushElement1 ? 1 : 2;
            const std::string& name = e.variables[static_cast<size_t>(ins.operand)].name;
            // The indexes must already be on the stack, and a text array ends the analysis.
            if (sp < indexes || name.empty() || name.back() == '$') return;
            for (int k = 1; k <= indexes; ++k)
                if (types[sp - k]) return;
            // Pops the indexes and pushes one number: with two indexes the stack shrinks by one.
            sp -= indexes - 1;
            types[sp - 1] = false;
            break;
        }
        case OpCode::Negate:
            if (sp < 1 || types[sp - 1]) return;
            break;
        case OpCode::Add: case OpCode::Subtract: case OpCode::Multiply: case OpCode::Divide:
            if (sp < 2 || types[sp - 1] || types[sp - 2]) return;
            --sp;
            break;
        case OpCode::Compare:
            if (sp < 2 || types[sp - 1] || types[sp - 2]) return;
            --sp;
            types[sp - 1] = true;
            break;
        case OpCode::And: case OpCode::Or:
            // And and Or need two truth values; the truth value left in types[sp - 1] stays as the
            // result.
            if (sp < 2 || !types[sp - 1] || !types[sp - 2]) return;
            --sp;
            break;
        case OpCode::Not:
            if (sp < 1 || !types[sp - 1]) return;
            break;
        case OpCode::Call: {
            const int count = ins.argumentCount;
            // Only functions with a non-null pure form and one or two numeric arguments qualify.
            if (!pure[ins.operand] || count < 1 || count > 2 || sp < count) return;
            for (int k = 1; k <= count; ++k)
                if (types[sp - k]) return;
            sp -= count - 1;
            types[sp - 1] = false;
            break;
        }
        default:
            return;  // texts, array elements, ADR and function calls take the general path
        }
    }
    // Exactly one value must remain; otherwise fastCode is not built.
    e.numericFast = sp == 1;
    if (!e.numericFast) return;
    e.fastCode.clear();
    for (size_t i = 0; i < e.code.size(); ++i) {
        const Instruction& ins = e.code[i];
        FastInstruction f{ins.op, ins.comparison, false, ins.argumentCount, ins.operand, 0, 0,
                          ins.op == OpCode::Call ? pure[ins.operand] : nullptr, nullptr};
        // The same pairing as in the analysis: a text variable and its call become one MeasureText
        // instruction.
        if (ins.op == OpCode::PushVariable && isTextName(e.variables[static_cast<size_t>(ins.operand)].name)) {
            f.op = OpCode::MeasureText;
            f.measure = measureAt(e, i, pureText);
            ++i;
        }
        // Folds a constant into the next operator: A + 1 (PushVariable A, PushNumber 1, Add)
        // becomes PushVariable A followed by an Add that carries 1.
        if (ins.op == OpCode::PushNumber && i + 1 < e.code.size() && takesConstantOperand(e.code[i + 1].op)) {
            f = {e.code[i + 1].op, e.code[i + 1].comparison, true, 0, 0, e.numbers[static_cast<size_t>(ins.operand)],
                 0, nullptr, nullptr};
            ++i;
        }
        e.fastCode.push_back(f);
    }
    // Uses the last instruction of the original code, which is never folded away, to tell a truth
    // value from a number.
    e.logicalResult = isLogicalResult(e.code.back().op);
    // integerEligible runs over the finished fastCode, so the intConstant fields it sets are in
    // place before the trees are built.
    buildNumberTrees(e, integerEligible(e));
    // A lone constant or variable is read without a call through the tree.
    if (e.code.size() == 1 && e.code[0].op == OpCode::PushNumber) e.fastShape = FastShape::Constant;
    else if (e.code.size() == 1 && e.code[0].op == OpCode::PushVariable) e.fastShape = FastShape::Variable;
}

bool evaluateNumericFast(const CompiledExpression& e, const VariableStore& store, double& out, bool& logical)
{
    switch (e.fastShape) {
    case FastShape::Constant:
        // The single PushNumber's value is returned straight from the constant table.
        out = e.numbers[static_cast<size_t>(e.code[0].operand)];
        logical = false;
        return true;
    case FastShape::Variable:
        logical = false;
        // readVariable may still refuse the variable, which sends the caller to the general path.
        return readVariable(e.variables[static_cast<size_t>(e.code[0].operand)], store, out);
    case FastShape::General:
        break;
    }
    // A result that is not finite counts as a failure here, and `logical` is then left unset.
    if (!evaluateReal(e, store, out)) return false;
    logical = e.logicalResult;
    return true;
}

}  // namespace zx
