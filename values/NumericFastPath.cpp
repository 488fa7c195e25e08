#include "values/NumericFastPath.h"

#include <cmath>

#include "values/Names.h"
#include "values/VariableStore.h"

namespace zx {

namespace {

constexpr int kMaxFastStack = 32;

bool compare(Comparison c, double a, double b)
{
    switch (c) {
    case Comparison::Equal: return a == b;
    case Comparison::NotEqual: return a != b;
    case Comparison::Less: return a < b;
    case Comparison::Greater: return a > b;
    case Comparison::LessOrEqual: return a <= b;
    case Comparison::GreaterOrEqual: return a >= b;
    }
    return false;
}

}  // namespace

void analyseNumericFastPath(CompiledExpression& e)
{
    e.numericFast = false;
    if (!e.valid || e.code.empty() || e.stackNeeded > kMaxFastStack) return;
    // Static types of the stack: false number, true truth value.
    bool types[kMaxFastStack];
    int sp = 0;
    for (const Instruction& ins : e.code) {
        switch (ins.op) {
        case OpCode::PushNumber:
            types[sp++] = false;
            break;
        case OpCode::PushVariable: {
            const std::string& name = e.variables[static_cast<size_t>(ins.operand)].name;
            if (name.empty() || name.back() == '$') return;
            types[sp++] = false;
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
            if (sp < 2 || !types[sp - 1] || !types[sp - 2]) return;
            --sp;
            break;
        case OpCode::Not:
            if (sp < 1 || !types[sp - 1]) return;
            break;
        default:
            return;  // texts, array elements, ADR and function calls take the general path
        }
    }
    e.numericFast = sp == 1;
}

bool evaluateNumericFast(const CompiledExpression& e, const VariableStore& store, double& out, bool& logical)
{
    double s[kMaxFastStack];
    int sp = 0;
    const uint64_t generation = store.generation();
    for (const Instruction& ins : e.code) {
        switch (ins.op) {
        case OpCode::PushNumber:
            s[sp++] = e.numbers[static_cast<size_t>(ins.operand)];
            break;
        case OpCode::PushVariable: {
            const VariableRef& ref = e.variables[static_cast<size_t>(ins.operand)];
            if (ref.slot == 0 || ref.generation != generation) {
                ref.slot = store.find(ref.name);
                ref.generation = generation;
            }
            const int slot = ref.slot;
            if (VariableStore::isSystemSlot(slot)) return false;
            const int kind = store.kind(slot);
            if (kind == KindInteger) s[sp++] = store.getInt(slot);
            else if (kind == KindReal) s[sp++] = store.getReal(slot);
            else return false;
            break;
        }
        case OpCode::Negate: s[sp - 1] = -s[sp - 1]; break;
        case OpCode::Add: --sp; s[sp - 1] += s[sp]; break;
        case OpCode::Subtract: --sp; s[sp - 1] -= s[sp]; break;
        case OpCode::Multiply: --sp; s[sp - 1] *= s[sp]; break;
        case OpCode::Divide:
            --sp;
            if (s[sp] == 0) return false;
            s[sp - 1] /= s[sp];
            break;
        case OpCode::Compare:
            --sp;
            s[sp - 1] = compare(ins.comparison, s[sp - 1], s[sp]) ? 1 : 0;
            break;
        case OpCode::And: --sp; s[sp - 1] = (s[sp - 1] != 0 && s[sp] != 0) ? 1 : 0; break;
        case OpCode::Or: --sp; s[sp - 1] = (s[sp - 1] != 0 || s[sp] != 0) ? 1 : 0; break;
        case OpCode::Not: s[sp - 1] = s[sp - 1] == 0 ? 1 : 0; break;
        default: return false;
        }
    }
    if (!std::isfinite(s[0])) return false;  // an overflow: the general path reports it
    out = s[0];
    const OpCode last = e.code.back().op;
    logical = last == OpCode::Compare || last == OpCode::And || last == OpCode::Or || last == OpCode::Not;
    return true;
}

}  // namespace zx
