#pragma once
// The compact code of one expression text: a postfix program over a value
// stack, with its constants and variable references.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "values/Details.h"
#include "values/Rounding.h"

namespace zx {

enum class OpCode : unsigned char {
    PushNumber,    // operand: index into numbers
    PushText,      // operand: index into texts
    PushVariable,  // operand: index into variables
    PushElement1,  // operand: variable; the index is on the stack
    PushElement2,  // operand: variable; two indexes on the stack
    PushAddress,   // operand: variable; ADR of a scalar
    Negate, Add, Subtract, Multiply, Divide,
    Compare,       // comparison: in `comparison`
    And, Or, Not,
    Call,          // operand: reserved function index; argumentCount arguments
    MeasureText,   // fast path only: operand: a text variable, measured by a pure text function
};

enum class Comparison : unsigned char { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

inline bool compareNumbers(Comparison c, double a, double b)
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

// A built-in function of numbers that always has a number result and cannot
// fail (an overflow aside): the fast path calls it without a FunctionCall.
using PureNumericFunction = double (*)(const double* arguments);
// A built-in function of one text with a number result that cannot fail
// (LEN, ASC): the fast path applies it to a text variable in place.
using PureTextFunction = double (*)(const std::string& text);

// A built-in function that gives a part of a text (LEFT$, RIGHT$, MID$)
// from the text and one or two numbers: false when it cannot, and the general
// path then calls the function and reports what is wrong. The part is a view
// of `text`.
using PureSliceFunction = bool (*)(std::string_view text, const double* arguments, std::string_view& part);

// An expression that is a slice function of a text variable and of numeric
// variables or constants, as MID$(S$, P%, 3): evaluated without a value stack.
struct TextSlice {
    PureSliceFunction slice = nullptr;
    int text = 0;  // variable index of the text
    int argumentCount = 0;
    struct Argument {
        int variable = -1;  // variable index, or -1 for a constant
        double constant = 0;
    } arguments[2];
};

// The shape of a numeric expression, for the fast path.
enum class FastShape : unsigned char { General, Constant, Variable };

struct Instruction {
    OpCode op;
    Comparison comparison = Comparison::Equal;
    uint16_t argumentCount = 0;
    int32_t operand = 0;
};

// The fast path's form of an instruction: a number pushed right before an
// operator becomes that operator's right operand, one step instead of two.
struct FastInstruction {
    OpCode op;
    Comparison comparison = Comparison::Equal;
    bool constantOperand = false;
    uint16_t argumentCount = 0;  // Call
    int32_t operand = 0;
    double constant = 0;
    int64_t intConstant = 0;             // the constant, for the whole-number path
    PureNumericFunction pure = nullptr;  // Call
    PureTextFunction measure = nullptr;  // MeasureText
};

struct VariableRef;
class VariableStore;

// One step of a numeric expression as a tree: each node computes its value
// from its children's, on 64-bit integers (whole numbers) or on doubles.
// `eval` is false when the fast path must give up (see NumberTree.h).
template <class T>
struct NumberNode {
    bool (*eval)(const NumberNode& node, const VariableStore& store, T& out) = nullptr;
    const NumberNode* left = nullptr;
    const NumberNode* right = nullptr;
    const VariableRef* ref = nullptr;  // variables, elements, measured texts
    T constant{};
    Comparison comparison = Comparison::Equal;
    mutable RoundingScale scale = 0;  // of the node's last rounded result
    bool ownRounding = false;          // every result is its own 15-digit rounding
    PureNumericFunction pure = nullptr;
    PureTextFunction measure = nullptr;
};
using WholeNode = NumberNode<int64_t>;
using RealNode = NumberNode<double>;

// A name used in the expression. The slot is looked up on first use and
// kept, so a variable declared after compilation is still found; the
// generation tells a slot of an earlier run from a current one.
struct VariableRef {
    std::string name;  // upper case
    mutable int slot = 0;
    mutable uint64_t generation = 0;
    // A numeric scalar's value cell and kind, found with the slot, so that
    // loops read it without going through the store.
    mutable const void* cell = nullptr;
    mutable int cellKind = 0;
};

struct CompiledExpression {
    std::vector<Instruction> code;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<VariableRef> variables;
    int stackNeeded = 0;

    // A text that does not compile fails every evaluation, with this detail
    // when it has one (a bad character) and without a new one otherwise.
    bool valid = true;
    const Detail* failureDetail = nullptr;

    // Plain arithmetic and comparisons on numbers (see NumericFastPath.h).
    bool numericFast = false;
    FastShape fastShape = FastShape::General;
    std::vector<FastInstruction> fastCode;  // the trees are built from it
    // The fast code as trees: on doubles, and, for whole numbers only
    // (integer variables and elements, whole constants, no division), on
    // 64-bit integers.
    std::vector<RealNode> realNodes;
    const RealNode* realRoot = nullptr;
    std::vector<WholeNode> wholeNodes;
    const WholeNode* wholeRoot = nullptr;
    // The last step is a comparison or a logical operator: a truth value.
    bool logicalResult = false;
    TextSlice textSlice;  // textSlice.slice is null for any other expression
    // A lone number literal is shown as written ("007", "1.50").
    bool loneNumberLiteral = false;
    std::string literalText;
};

// Compiles an expression text; never fails to return a result (see `valid`).
void compileExpression(std::string_view text, CompiledExpression& out);

}  // namespace zx
