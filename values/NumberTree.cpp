#include "values/NumberTree.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "values/Builtins.h"
#include "values/NumberText.h"
#include "values/Rounding.h"
#include "values/VariableCells.h"

namespace zx {

namespace {

using Store = VariableStore;
template <class T>
using Eval = bool (*)(const NumberNode<T>&, const Store&, T&);

// ---- the two kinds of number ------------------------------------------------------
// Whole numbers from 10^15 on are rounded to 15 digits: the integer tree
// leaves them to the one on doubles.

constexpr int64_t kWholeLimit = 1'000'000'000'000'000;

inline bool withinLimit(int64_t x) { return x < kWholeLimit && x > -kWholeLimit; }

inline bool readScalar(const VariableRef& ref, const Store& store, int64_t& out)
{
    slotOf(ref, store);
    if (ref.cellKind != KindInteger) return false;
    out = *static_cast<const int32_t*>(ref.cell);
    return true;
}
inline bool readScalar(const VariableRef& ref, const Store& store, double& out) { return readVariable(ref, store, out); }

// A result of a function of numbers or texts.
inline bool fromFunction(double r, int64_t& out)
{
    // The path on doubles rounds the result; whole values below 10^15 stay.
    if (!(r > -1e15 && r < 1e15) || std::trunc(r) != r || (r == 0 && std::signbit(r))) return false;
    out = static_cast<int64_t>(r);
    return true;
}
inline bool fromFunction(double r, double& out)
{
    out = roundTo15Digits(r);
    return std::isfinite(out);
}
// LEN and ASC: counts and codes, not rounded.
inline bool fromMeasure(double r, int64_t& out) { return fromFunction(r, out); }
inline bool fromMeasure(double r, double& out)
{
    out = r;
    return true;
}

inline bool sum(int64_t a, int64_t b, int64_t& out, RoundingScale&)
{
    out = a + b;
    return withinLimit(out);
}
inline bool sum(double a, double b, double& out, RoundingScale& scale)
{
    out = roundTo15Digits(a + b, scale);
    return true;
}
inline bool difference(int64_t a, int64_t b, int64_t& out, RoundingScale&)
{
    out = a - b;
    return withinLimit(out);
}
inline bool difference(double a, double b, double& out, RoundingScale& scale)
{
    out = roundTo15Digits(a - b, scale);
    return true;
}
inline bool product(int64_t a, int64_t b, int64_t& out, RoundingScale&)
{
    if (__builtin_mul_overflow(a, b, &out) || !withinLimit(out)) return false;
    return out != 0 || (a >= 0 && b >= 0);  // -0 as a double
}
inline bool product(double a, double b, double& out, RoundingScale& scale)
{
    out = roundTo15Digits(a * b, scale);
    return true;
}
// a + m and a - m for a whole constant m and a result `a` of the four
// operators: most often the exact sum is its own rounding (wholeStepKeepsDigits).
inline bool wholeStep(double a, double m, double& out, RoundingScale& scale)
{
    const double t = a + m;
    out = wholeStepKeepsDigits(a, t) ? t : roundTo15Digits(t, scale);
    return true;
}
inline bool quotient(int64_t, int64_t, int64_t&, RoundingScale&) { return false; }  // never in a whole-number tree
inline bool quotient(double a, double b, double& out, RoundingScale& scale)
{
    if (b == 0) return false;
    out = roundTo15Digits(a / b, scale);
    return true;
}
inline bool negative(int64_t& x) { return x != 0 && (x = -x, true); }  // -0 is a value of its own on doubles
inline bool negative(double& x)
{
    x = -x;
    return true;
}

// Array elements: integer trees take integer arrays only.
inline bool index(int64_t x, int64_t& out)
{
    out = x;
    return true;
}
inline bool index(double x, int64_t& out) { return wholeIndex(x, out); }
inline bool elementKind(int kind, int dimensions, int64_t)
{
    return kind == (dimensions == 2 ? KindIntegerArray2 : KindIntegerArray1);
}
inline bool elementKind(int kind, int, double) { return kind >= KindIntegerArray1 && !isStringKind(kind); }
inline void elementValue(const Store& store, int slot, int64_t flat, int64_t& out) { out = store.integerElements(slot)[flat]; }
inline void elementValue(const Store& store, int slot, int64_t flat, double& out) { out = store.elementNumber(slot, flat); }

// ---- nodes ------------------------------------------------------------------------------

template <class T>
bool constant(const NumberNode<T>& n, const Store&, T& out)
{
    out = n.constant;
    return true;
}

template <class T>
bool variable(const NumberNode<T>& n, const Store& store, T& out)
{
    return readScalar(*n.ref, store, out);
}

// The first index may be a variable read in place.
template <class T, int Dimensions, bool IndexVariable>
bool element(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b{};
    int64_t i, j = 0, flat;
    if constexpr (IndexVariable) {
        if (!readScalar(*n.left->ref, store, a)) return false;
    } else {
        if (!n.left->eval(*n.left, store, a)) return false;
    }
    if (!index(a, i)) return false;
    if (Dimensions == 2 && (!n.right->eval(*n.right, store, b) || !index(b, j))) return false;
    const int slot = slotOf(*n.ref, store);
    if (!elementKind(store.kind(slot), Dimensions, T{})) return false;
    if (!(Dimensions == 2 ? store.elementIndex(slot, i, j, flat) : store.elementIndex(slot, i, flat))) return false;
    elementValue(store, slot, flat, out);
    return true;
}

template <class T>
bool measure(const NumberNode<T>& n, const Store& store, T& out)
{
    const int slot = slotOf(*n.ref, store);
    if (VariableStore::isSystemSlot(slot) || store.kind(slot) != KindString) return false;
    return fromMeasure(n.measure(store.textOf(slot)), out);
}

// LEN of a text variable: its length, read in place.
template <class T>
bool lengthOfText(const NumberNode<T>& n, const Store& store, T& out)
{
    const int slot = slotOf(*n.ref, store);
    if (VariableStore::isSystemSlot(slot) || store.kind(slot) != KindString) return false;
    out = static_cast<T>(store.textOf(slot).size());
    return true;
}

template <class T, int Arguments>
bool call(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b{};
    if (!n.left->eval(*n.left, store, a)) return false;
    if (Arguments == 2 && !n.right->eval(*n.right, store, b)) return false;
    const double arguments[2] = {static_cast<double>(a), static_cast<double>(b)};
    return fromFunction(n.pure(arguments), out);
}

template <class T>
bool negate(const NumberNode<T>& n, const Store& store, T& out)
{
    return n.left->eval(*n.left, store, out) && negative(out);
}

template <class T>
bool logicalNot(const NumberNode<T>& n, const Store& store, T& out)
{
    if (!n.left->eval(*n.left, store, out)) return false;
    out = out == 0 ? 1 : 0;
    return true;
}

// Where an operand comes from: a child node, a variable read in place (no
// node of its own), or, on the right, a constant held in the node.
enum class Operand { Node, Variable, Constant };

// The left variable is the node's own `ref`; the right one is the right child's.
template <Operand L, Operand R, class T>
inline bool operands(const NumberNode<T>& n, const Store& store, T& a, T& b)
{
    if constexpr (L == Operand::Variable) {
        if (!readScalar(*n.ref, store, a)) return false;
    } else {
        if (!n.left->eval(*n.left, store, a)) return false;
    }
    if constexpr (R == Operand::Constant) {
        b = n.constant;
        return true;
    } else if constexpr (R == Operand::Variable) {
        return readScalar(*n.right->ref, store, b);
    } else {
        return n.right->eval(*n.right, store, b);
    }
}

// A numeric scalar whose cell this run has found, read without a call; false
// when the cell must be found first (or the name is no numeric scalar).
inline bool peekScalar(const VariableRef& ref, const Store& store, int64_t& out)
{
    if (ref.generation != store.generation() || ref.cellKind != KindInteger) return false;
    out = *static_cast<const int32_t*>(ref.cell);
    return true;
}
inline bool peekScalar(const VariableRef& ref, const Store& store, double& out)
{
    if (ref.generation != store.generation()) return false;
    if (ref.cellKind == KindInteger) out = *static_cast<const int32_t*>(ref.cell);
    else if (ref.cellKind == KindReal) out = *static_cast<const double*>(ref.cell);
    else return false;
    return true;
}

// The operands of a node without children: variables and a constant.
template <Operand L, Operand R, class T>
inline bool peekOperands(const NumberNode<T>& n, const Store& store, T& a, T& b)
{
    if (!peekScalar(*n.ref, store, a)) return false;
    if constexpr (R == Operand::Constant) {
        b = n.constant;
        return true;
    } else {
        return peekScalar(*n.right->ref, store, b);
    }
}

// The four operators, and BIN_AND, BIN_OR and BIN_XOR, which the trees
// compute in place like them.
enum class Arithmetic { Add, Subtract, Multiply, Divide, BitAnd, BitOr, BitXor, AddWhole, SubtractWhole };

// The low 32 bits of an operand of BIN_AND, BIN_OR and BIN_XOR.
inline int32_t low32(int64_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x)); }
inline int32_t low32(double x) { return roundToInt32(x); }

template <class T, Arithmetic A>
inline bool apply(const NumberNode<T>& n, T a, T b, T& out)
{
    if constexpr (A == Arithmetic::Add) return sum(a, b, out, n.scale);
    else if constexpr (A == Arithmetic::Subtract) return difference(a, b, out, n.scale);
    else if constexpr (A == Arithmetic::Multiply) return product(a, b, out, n.scale);
    else if constexpr (A == Arithmetic::Divide) return quotient(a, b, out, n.scale);
    else if constexpr (A == Arithmetic::AddWhole || A == Arithmetic::SubtractWhole) {
        if constexpr (std::is_same_v<T, double>) return wholeStep(a, A == Arithmetic::AddWhole ? b : -b, out, n.scale);
        else return A == Arithmetic::AddWhole ? sum(a, b, out, n.scale) : difference(a, b, out, n.scale);
    } else {
        if constexpr (A == Arithmetic::BitAnd) out = andBits(low32(a), low32(b));
        else if constexpr (A == Arithmetic::BitOr) out = orBits(low32(a), low32(b));
        else out = xorBits(low32(a), low32(b));
        return true;
    }
}

template <class T, Operand L, Operand R, Arithmetic A>
[[gnu::noinline]] bool arithmeticResolving(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    if (!operands<L, R>(n, store, a, b)) return false;
    return apply<T, A>(n, a, b, out);
}

template <class T, Operand L, Operand R, Arithmetic A>
bool arithmetic(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    if constexpr (L != Operand::Node && R != Operand::Node) {
        // Cells already found: no call on the way, so no stack frame.
        if (peekOperands<L, R>(n, store, a, b)) [[likely]] return apply<T, A>(n, a, b, out);
        return arithmeticResolving<T, L, R, A>(n, store, out);
    } else {
        return operands<L, R>(n, store, a, b) && apply<T, A>(n, a, b, out);
    }
}

template <class T>
inline bool comparison(const NumberNode<T>& n, T a, T b, T& out)
{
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

template <class T, Operand L, Operand R>
[[gnu::noinline]] bool compareResolving(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    return operands<L, R>(n, store, a, b) && comparison(n, a, b, out);
}

template <class T, Operand L, Operand R>
bool compare(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    if constexpr (L != Operand::Node && R != Operand::Node) {
        if (peekOperands<L, R>(n, store, a, b)) [[likely]] return comparison(n, a, b, out);
        return compareResolving<T, L, R>(n, store, out);
    } else {
        return operands<L, R>(n, store, a, b) && comparison(n, a, b, out);
    }
}

template <class T>
bool logicalAnd(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    if (!operands<Operand::Node, Operand::Node>(n, store, a, b)) return false;
    out = (a != 0 && b != 0) ? 1 : 0;
    return true;
}

template <class T>
bool logicalOr(const NumberNode<T>& n, const Store& store, T& out)
{
    T a, b;
    if (!operands<Operand::Node, Operand::Node>(n, store, a, b)) return false;
    out = (a != 0 || b != 0) ? 1 : 0;
    return true;
}

// The function of a binary operator, or of BIN_AND, BIN_OR or BIN_XOR, for
// where its operands come from.
template <class T, Operand L, Operand R>
Eval<T> binaryOf(OpCode op, PureNumericFunction pure)
{
    switch (op) {
    case OpCode::Add: return arithmetic<T, L, R, Arithmetic::Add>;
    case OpCode::Subtract: return arithmetic<T, L, R, Arithmetic::Subtract>;
    case OpCode::Multiply: return arithmetic<T, L, R, Arithmetic::Multiply>;
    case OpCode::Divide: return arithmetic<T, L, R, Arithmetic::Divide>;
    case OpCode::Call:
        return pure == bitwiseAnd  ? arithmetic<T, L, R, Arithmetic::BitAnd>
               : pure == bitwiseOr ? arithmetic<T, L, R, Arithmetic::BitOr>
                                   : arithmetic<T, L, R, Arithmetic::BitXor>;
    default: return compare<T, L, R>;
    }
}

template <class T>
Eval<T> binaryOf(OpCode op, PureNumericFunction pure, Operand left, Operand right)
{
    if (left == Operand::Variable) {
        if (right == Operand::Constant) return binaryOf<T, Operand::Variable, Operand::Constant>(op, pure);
        if (right == Operand::Variable) return binaryOf<T, Operand::Variable, Operand::Variable>(op, pure);
        return binaryOf<T, Operand::Variable, Operand::Node>(op, pure);
    }
    if (right == Operand::Constant) return binaryOf<T, Operand::Node, Operand::Constant>(op, pure);
    if (right == Operand::Variable) return binaryOf<T, Operand::Node, Operand::Variable>(op, pure);
    return binaryOf<T, Operand::Node, Operand::Node>(op, pure);
}

// A whole number whose double is exact and whose negation is too.
inline bool isSmallWhole(double c) { return std::trunc(c) == c && std::fabs(c) < 9007199254740992.0; }
inline bool isSmallWhole(int64_t) { return true; }

inline bool isBitwise(PureNumericFunction f) { return f == bitwiseAnd || f == bitwiseOr || f == bitwiseXor; }

// Where the two operands of node `n` come from: lone variables and a
// constant on the right are read by the node itself, which takes their
// reference and value. `constantInNode`: the constant is the node's already.
template <class T>
std::pair<Operand, Operand> placeOperands(NumberNode<T>& n, bool constantInNode)
{
    const Operand left = n.left->eval == variable<T> ? Operand::Variable : Operand::Node;
    Operand right = Operand::Node;
    if (constantInNode) {
        right = Operand::Constant;
    } else if (n.right->eval == constant<T>) {
        right = Operand::Constant;
        n.constant = n.right->constant;
    } else if (n.right->eval == variable<T>) {
        right = Operand::Variable;
    }
    if (left == Operand::Variable) n.ref = n.left->ref;
    return {left, right};
}

// The constants of each kind of tree.
inline int64_t constantOf(const CompiledExpression&, const FastInstruction& f, int64_t) { return f.intConstant; }
inline double constantOf(const CompiledExpression& e, const FastInstruction& f, double)
{
    return f.op == OpCode::PushNumber ? e.numbers[static_cast<size_t>(f.operand)] : f.constant;
}

// The tree of the fast code in `nodes`; its root, or null.
template <class T>
const NumberNode<T>* buildTree(const CompiledExpression& e, std::vector<NumberNode<T>>& nodes)
{
    nodes.clear();
    // Nodes point at one another: the vector must not move once filled.
    nodes.reserve(e.fastCode.size());
    std::vector<NumberNode<T>*> stack;
    auto pop = [&]() -> NumberNode<T>* {
        NumberNode<T>* n = stack.back();
        stack.pop_back();
        return n;
    };
    for (const FastInstruction& f : e.fastCode) {
        NumberNode<T>& n = nodes.emplace_back();
        auto ref = [&] { return &e.variables[static_cast<size_t>(f.operand)]; };
        switch (f.op) {
        case OpCode::PushNumber:
            n.eval = constant<T>;
            n.constant = constantOf(e, f, T{});
            break;
        case OpCode::PushVariable:
            n.eval = variable<T>;
            n.ref = ref();
            break;
        case OpCode::PushElement1:
            n.left = pop();
            n.eval = n.left->eval == variable<T> ? element<T, 1, true> : element<T, 1, false>;
            n.ref = ref();
            break;
        case OpCode::PushElement2:
            n.right = pop();
            n.left = pop();
            n.eval = n.left->eval == variable<T> ? element<T, 2, true> : element<T, 2, false>;
            n.ref = ref();
            break;
        case OpCode::MeasureText:
            n.eval = f.measure == textLength ? lengthOfText<T> : measure<T>;
            n.ref = ref();
            n.measure = f.measure;
            break;
        case OpCode::Call:
            if (f.argumentCount == 2) n.right = pop();
            n.left = pop();
            n.eval = f.argumentCount == 2 ? call<T, 2> : call<T, 1>;
            n.pure = f.pure;
            if (f.argumentCount == 2 && isBitwise(f.pure)) {
                // Computed in place, like an operator.
                const auto [left, right] = placeOperands(n, false);
                n.eval = binaryOf<T>(f.op, f.pure, left, right);
            }
            break;
        case OpCode::Negate:
            n.left = pop();
            n.eval = negate<T>;
            break;
        case OpCode::Not:
            n.left = pop();
            n.eval = logicalNot<T>;
            break;
        case OpCode::And:
        case OpCode::Or:
            n.right = pop();
            n.left = pop();
            n.eval = f.op == OpCode::And ? logicalAnd<T> : logicalOr<T>;
            break;
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Divide:
        case OpCode::Compare: {
            if (f.constantOperand) n.constant = constantOf(e, f, T{});
            else n.right = pop();
            n.left = pop();
            n.comparison = f.comparison;
            const auto [left, right] = placeOperands(n, f.constantOperand);
            n.eval = binaryOf<T>(f.op, nullptr, left, right);
            n.ownRounding = f.op != OpCode::Compare;
            // A whole constant added to or taken from an operator's result.
            if ((f.op == OpCode::Add || f.op == OpCode::Subtract) && left == Operand::Node
                && right == Operand::Constant && n.left->ownRounding && isSmallWhole(n.constant))
                n.eval = f.op == OpCode::Add ? arithmetic<T, Operand::Node, Operand::Constant, Arithmetic::AddWhole>
                                             : arithmetic<T, Operand::Node, Operand::Constant, Arithmetic::SubtractWhole>;
            break;
        }
        default:
            nodes.clear();
            return nullptr;
        }
        stack.push_back(&n);
    }
    if (stack.size() == 1) return stack.back();
    nodes.clear();
    return nullptr;
}

}  // namespace

void buildNumberTrees(CompiledExpression& e, bool wholeNumbers)
{
    e.realRoot = buildTree(e, e.realNodes);
    e.wholeRoot = wholeNumbers ? buildTree(e, e.wholeNodes) : nullptr;
}

bool wholeStepOf(const CompiledExpression& e, std::string_view name, int64_t& step)
{
    if (!e.wholeRoot || e.logicalResult || e.fastCode.size() != 2) return false;
    const FastInstruction& variable = e.fastCode[0];
    const FastInstruction& op = e.fastCode[1];
    if (variable.op != OpCode::PushVariable || e.variables[static_cast<size_t>(variable.operand)].name != name)
        return false;
    if (!op.constantOperand || (op.op != OpCode::Add && op.op != OpCode::Subtract)) return false;
    step = op.op == OpCode::Add ? op.intConstant : -op.intConstant;
    return true;
}

}  // namespace zx
