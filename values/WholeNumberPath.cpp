/*
 * Builds, from an expression's postfix fast code, a tree of nodes that each hold a function
 * pointer evaluating that node on 64-bit integers. buildWholeNumberTree turns each instruction
 * into a node in e.wholeNodes, pops the node's operands from a stack of node pointers and pushes
 * the node; a single remaining node becomes e.wholeRoot. Evaluation recurses through the eval
 * pointers, and any node returning false fails the whole evaluation. Binary arithmetic and
 * comparisons choose among four template forms, by whether the left operand is a plain variable
 * and whether the right one is a constant.
 */
#include "values/WholeNumberPath.h"

#include <cmath>

#include "values/VariableCells.h"

namespace zx {

namespace {

constexpr int64_t kWholeLimit = 1'000'000'000'000'000;  // 10^15

// Both bounds are exclusive: 999999999999999 passes, while 10^15 and -10^15 fail.
inline bool withinLimit(int64_t x) { return x < kWholeLimit && x > -kWholeLimit; }

using Store = VariableStore;

bool constant(const WholeNode& n, const Store&, int64_t& out)
{
    out = n.constant;
    return true;
}

// ref.cellKind and ref.cell are read only after slotOf(ref, store) has been called; its returned
// slot is not used here. Any kind other than KindInteger fails, and the 32-bit cell is widened to
// 64 bits.
inline bool readInteger(const VariableRef& ref, const Store& store, int64_t& out)
{
    slotOf(ref, store);
    if (ref.cellKind != KindInteger) return false;
    out = *static_cast<const int32_t*>(ref.cell);
    return true;
}

bool variable(const WholeNode& n, const Store& store, int64_t& out) { return readInteger(*n.ref, store, out); }

template <int Dimensions>
bool element(const WholeNode& n, const Store& store, int64_t& out)
{
    // For a one-dimensional element j stays 0 and is not passed to elementIndex.
    int64_t i, j = 0, flat;
    if (!n.left->eval(*n.left, store, i)) return false;
    if (Dimensions == 2 && !n.right->eval(*n.right, store, j)) return false;
    const int slot = slotOf(*n.ref, store);
    // The indices are evaluated before the kind check, and a wrong array kind or a failing
    // elementIndex fails the node.
    if (store.kind(slot) != (Dimensions == 2 ? KindIntegerArray2 : KindIntegerArray1)) return false;
    if (!(Dimensions == 2 ? store.elementIndex(slot, i, j, flat) : store.elementIndex(slot, i, flat))) return false;
    out = store.integerElements(slot)[flat];
    return true;
}

bool measure(const WholeNode& n, const Store& store, int64_t& out)
{
    const int slot = slotOf(*n.ref, store);
    // System slots and non-string variables are refused.
    if (VariableStore::isSystemSlot(slot) || store.kind(slot) != KindString) return false;
    const double r = n.measure(store.getString(slot));
    // The measured value must be whole and strictly within ±10^15; 3.5 or 1e15 fails.
    if (!(r > -1e15 && r < 1e15) || std::trunc(r) != r) return false;
    out = static_cast<int64_t>(r);
    return true;
}

template <int Arguments>
bool call(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b = 0;
    if (!n.left->eval(*n.left, store, a)) return false;
    if (Arguments == 2 && !n.right->eval(*n.right, store, b)) return false;
    // Whole arguments are converted to doubles for the pure function; for one argument, b stays 0.
    const double arguments[2] = {static_cast<double>(a), static_cast<double>(b)};
    const double r = n.pure(arguments);
    // The path on doubles rounds the result; whole values below 10^15 stay.
    if (!(r > -1e15 && r < 1e15) || std::trunc(r) != r || (r == 0 && std::signbit(r))) return false;
    out = static_cast<int64_t>(r);
    return true;
}

// Because the bounds are symmetric, negating a value that is within them keeps it within them.
bool negate(const WholeNode& n, const Store& store, int64_t& out)
{
    // -0 is a value of its own on doubles.
    if (!n.left->eval(*n.left, store, out) || out == 0) return false;
    out = -out;
    return true;
}

bool logicalNot(const WholeNode& n, const Store& store, int64_t& out)
{
    if (!n.left->eval(*n.left, store, out)) return false;
    out = out == 0 ? 1 : 0;
    return true;
}

// The right operand: a constant held in the node, or the right child.
enum class Right { Node, Constant };

// The left operand is always evaluated before the right one, and a failure of either fails the
// node.
template <Right R>
inline bool operands(const WholeNode& n, const Store& store, int64_t& a, int64_t& b)
{
    if (!n.left->eval(*n.left, store, a)) return false;
    if constexpr (R == Right::Constant) {
        b = n.constant;
        return true;
    } else {
        return n.right->eval(*n.right, store, b);
    }
}

// A variable on the left is read in place, without a node of its own.
template <Right R>
inline bool operandsOfVariable(const WholeNode& n, const Store& store, int64_t& a, int64_t& b)
{
    if (!readInteger(*n.ref, store, a)) return false;
    if constexpr (R == Right::Constant) {
        b = n.constant;
        return true;
    } else {
        return n.right->eval(*n.right, store, b);
    }
}

template <bool LeftVariable, Right R>
inline bool both(const WholeNode& n, const Store& store, int64_t& a, int64_t& b)
{
    if constexpr (LeftVariable) return operandsOfVariable<R>(n, store, a, b);
    else return operands<R>(n, store, a, b);
}

template <bool LeftVariable, Right R>
bool add(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!both<LeftVariable, R>(n, store, a, b)) return false;
    // The sum must stay strictly within ±10^15. For example, 600000000000000 + 500000000000000 =
    // 1.1e15 fails.
    out = a + b;
    return withinLimit(out);
}

template <bool LeftVariable, Right R>
bool subtract(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!both<LeftVariable, R>(n, store, a, b)) return false;
    out = a - b;
    return withinLimit(out);
}

template <bool LeftVariable, Right R>
bool multiply(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!both<LeftVariable, R>(n, store, a, b)) return false;
    // __builtin_mul_overflow catches int64 overflow before the range test.
    if (__builtin_mul_overflow(a, b, &out) || !withinLimit(out)) return false;
    // A zero product with a negative factor fails, since doubles would give -0. For example, -3 *
    // 0 fails, while 0 * 5 gives 0.
    return out != 0 || (a >= 0 && b >= 0);  // -0 as a double
}

template <bool LeftVariable, Right R>
bool compare(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!both<LeftVariable, R>(n, store, a, b)) return false;
    // A comparison value outside the switch leaves holds false, so the result is 0.
    bool holds = false;
    switch (n.comparison) {
    case Comparison::Equal: holds = a == b; break;
    case Comparison::NotEqual: holds = a != b; break;
    case Comparison::Less: holds = a < b; break;
    case Comparison::Greater: holds = a > b; break;
    case Comparison::LessOrEqual: holds = a <= b; break;
    case Comparison::GreaterOrEqual: holds = a >= b; break;
    }
    out = holds ? 1 : 0;
    return true;
}

// Both operands are always evaluated, with no short circuit, and the result is normalised to 1 or
// 0.
bool logicalAnd(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!operands<Right::Node>(n, store, a, b)) return false;
    out = (a != 0 && b != 0) ? 1 : 0;
    return true;
}

bool logicalOr(const WholeNode& n, const Store& store, int64_t& out)
{
    int64_t a, b;
    if (!operands<Right::Node>(n, store, a, b)) return false;
    out = (a != 0 || b != 0) ? 1 : 0;
    return true;
}

using Eval = bool (*)(const WholeNode&, const Store&, int64_t&);

// The function of a binary operator, by whether its left operand is a
// variable read in place and whether its right one is a constant.
#define ZX_WHOLE_FORMS(name)                                                       \
    Eval name##Form(bool leftVariable, bool rightConstant)                          \
    {                                                                               \
        if (leftVariable) return rightConstant ? name<true, Right::Constant> : name<true, Right::Node>; \
        return rightConstant ? name<false, Right::Constant> : name<false, Right::Node>;                \
    }
// Each expansion defines addForm, subtractForm, multiplyForm or compareForm, which returns one of
// four template instantiations.
ZX_WHOLE_FORMS(add)
ZX_WHOLE_FORMS(subtract)
ZX_WHOLE_FORMS(multiply)
ZX_WHOLE_FORMS(compare)
#undef ZX_WHOLE_FORMS

}  // namespace

void buildWholeNumberTree(CompiledExpression& e)
{
    // Clearing first means a failed build leaves wholeRoot null, so evaluateWhole returns false.
    e.wholeRoot = nullptr;
    e.wholeNodes.clear();
    // Nodes point at one another: the vector must not move once filled.
    e.wholeNodes.reserve(e.fastCode.size());
    std::vector<WholeNode*> stack;
    auto pop = [&]() -> WholeNode* {
        WholeNode* n = stack.back();
        stack.pop_back();
        return n;
    };
    for (const FastInstruction& f : e.fastCode) {
        WholeNode& n = e.wholeNodes.emplace_back();
        // The instruction's operand indexes e.variables, and the node keeps a pointer to that
        // entry.
        auto ref = [&] { return &e.variables[static_cast<size_t>(f.operand)]; };
        switch (f.op) {
        case OpCode::PushNumber:
            n.eval = constant;
            n.constant = f.intConstant;
            break;
        case OpCode::PushVariable:
            n.eval = variable;
            n.ref = ref();
            break;
        case OpCode::PushElement1:
            n.left = pop();
            n.eval = element<1>;
            n.ref = ref();
            break;
        case OpCode::PushElement2:
            // Operands were pushed left then right, so the right one is popped first.
            n.right = pop();
            n.left = pop();
            n.eval = element<2>;
            n.ref = ref();
            break;
        case OpCode::MeasureText:
            n.eval = measure;
            n.ref = ref();
            n.measure = f.measure;
            break;
        case OpCode::Call:
            // A one-argument call pops only the left child and leaves right unset.
            if (f.argumentCount == 2) n.right = pop();
            n.left = pop();
            n.eval = f.argumentCount == 2 ? call<2> : call<1>;
            n.pure = f.pure;
            break;
        case OpCode::Negate:
            n.left = pop();
            n.eval = negate;
            break;
        case OpCode::Not:
            n.left = pop();
            n.eval = logicalNot;
            break;
        case OpCode::And:
        case OpCode::Or:
            n.right = pop();
            n.left = pop();
            n.eval = f.op == OpCode::And ? logicalAnd : logicalOr;
            break;
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Compare: {
            // A constant right operand is folded into the node, so no child is popped for it.
            if (f.constantOperand) n.constant = f.intConstant;
            else n.right = pop();
            n.left = pop();
            n.comparison = f.comparison;
            // A lone variable on the left is read by this node itself.
            const bool leftVariable = n.left->eval == variable;
            if (leftVariable) n.ref = n.left->ref;
            const bool k = f.constantOperand;
            n.eval = f.op == OpCode::Add        ? addForm(leftVariable, k)
                     : f.op == OpCode::Subtract ? subtractForm(leftVariable, k)
                     : f.op == OpCode::Multiply ? multiplyForm(leftVariable, k)
                                                : compareForm(leftVariable, k);
            break;
        }
        // Any opcode without an integer form abandons the tree, and the expression then always
        // takes the path on doubles.
        default:
            e.wholeNodes.clear();
            return;
        }
        stack.push_back(&n);
    }
    // A well-formed postfix sequence leaves exactly one node; any other count discards the tree.
    if (stack.size() == 1) e.wholeRoot = stack.back();
    else e.wholeNodes.clear();
}

}  // namespace zx
