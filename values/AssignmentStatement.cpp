/*
 * Carries out an assignment statement. It finds the '=' in the upper-cased text and resolves the
 * target on its left to a scalar or an array element. It then passes the value text, taken from
 * the text as written so literals keep their case, to assignExpression. For an element, each index
 * is evaluated, rounded to int64 and checked against the array's bounds before anything is stored.
 * The first failing step's error code is returned.
 */
#include "values/Evaluator.h"
#include "values/ExpressionSplit.h"
#include "values/NumberText.h"
#include "values/TextUtil.h"
#include "values/ValueStatements.h"

namespace zx {

namespace {

// Returns false only when the expression fails. A value beyond int64, such as 1e30, becomes -1,
// which elementIndex then rejects as out of range.
bool evaluateIndex(Evaluator& evaluator, std::string_view text, int64_t& out)
{
    double v;
    if (!evaluator.evaluateNumeric(text, v)) return false;
    if (!roundToInt64(v, out)) out = -1;  // too large for any array: out of range
    return true;
}

// Resolves an indexed target "NAME(...)"; fills t or returns the error.
int resolveElement(Evaluator& evaluator, std::string_view target, VariableTarget& t)
{
    VariableStore& store = evaluator.store();
    const size_t open = target.find('(');
    if (open == std::string_view::npos) return errors::IllegalVariableName;
    const std::string_view name = target.substr(0, open);
    if (!isLegalName(name)) return errors::IllegalVariableName;
    t.slot = store.find(name);
    if (t.slot == 0) return errors::NotDefinedVariable;
    t.kind = store.kind(t.slot);
    // This drops the name, the '(' and the final character, which the caller has checked is ')'.
    // For "A(1)", open is 1 and inside is "1".
    const std::string_view inside = target.substr(open + 1, target.size() - open - 2);
    switch (dimensionsOfKind(t.kind)) {
    case 1:
        if (!evaluateIndex(evaluator, inside, t.index1)) return errors::NotCorrectArithmeticExpression;
        if (!store.elementIndex(t.slot, t.index1, t.flat)) return errors::ArrayIndexOutOfRange;
        return errors::None;
    case 2: {
        // The split is at the first comma outside nested parentheses. For "M(0,0,0)" this leaves
        // "0,0" as the second index, whose evaluation fails.
        const size_t comma = findTopLevelComma(inside);
        if (comma == std::string_view::npos) return errors::NotCorrectIndexExpression;
        if (!evaluateIndex(evaluator, inside.substr(0, comma), t.index1) ||
            !evaluateIndex(evaluator, inside.substr(comma + 1), t.index2))
            return errors::NotCorrectArithmeticExpression;
        if (!store.elementIndex(t.slot, t.index1, t.index2, t.flat)) return errors::ArrayIndexOutOfRange;
        return errors::None;
    }
    default:
        return errors::IllegalInstruction;  // a scalar written with an index
    }
}

}  // namespace

int executeAssignment(Evaluator& evaluator, std::string_view upperText, std::string_view writtenText)
{
    const size_t equals = upperText.find('=');
    // Equal lengths guarantee that the '=' found in the upper-cased text sits at the same position
    // in the written text.
    if (equals == std::string_view::npos || writtenText.size() != upperText.size())
        return errors::IllegalInstruction;
    const std::string upperTarget = vtext::upperCopy(vtext::trimBlanks(upperText.substr(0, equals)));
    const std::string_view target = upperTarget;
    const std::string_view valueText = writtenText.substr(equals + 1);

    VariableTarget t;
    // A trailing ')' sends the target down the element path. Anything else must be a scalar name.
    if (!target.empty() && target.back() == ')') {
        if (int e = resolveElement(evaluator, target, t)) return e;
    } else {
        if (!isLegalName(target)) return errors::IllegalVariableName;
        t.slot = evaluator.store().find(target);
        if (t.slot == 0) return errors::NotDefinedVariable;
        t.kind = evaluator.store().kind(t.slot);
        if (dimensionsOfKind(t.kind) != 0) return errors::IllegalInstruction;  // an array without index
    }
    // ok marks the target as resolved before assignExpression stores the value by its kind.
    t.ok = true;
    return assignExpression(evaluator, t, valueText);
}

}  // namespace zx
