/*
 * parseVariableTarget turns the text of a target, such as A, A(3) or M(I, J+1), into a
 * VariableTarget. That target holds the slot, kind, evaluated indices and flat element position,
 * or a message in the evaluator's language. storeNumber, storeText, assignExpression and
 * storeTypedText then write through the target, choosing the store call by its kind. Of these,
 * only storeTypedText checks ok itself.
 */
#include "values/VariableTarget.h"

#include "values/Details.h"
#include "values/ErrorNumbers.h"
#include "values/Evaluator.h"
#include "values/ExpressionSplit.h"
#include "values/NumberText.h"
#include "values/TextUtil.h"

namespace zx {

namespace {

// Returns false only when the expression fails to evaluate.
bool evaluateIndex(Evaluator& evaluator, std::string_view text, int64_t& out)
{
    double v;
    if (!evaluator.evaluateNumeric(text, v)) return false;
    // Out-of-range values become an index no array has, never a wrapped one.
    if (!roundToInt64(v, out)) out = -1;
    return true;
}

// The message is the detail's text in the evaluator's language, followed by the optional extra
// text.
VariableTarget failed(Evaluator& evaluator, const Detail& why, std::string_view detail = {})
{
    VariableTarget t;
    t.message.assign(why.in(evaluator.language()));
    t.message.append(detail);
    return t;
}

}  // namespace

VariableTarget parseVariableTarget(Evaluator& evaluator, std::string_view text)
{
    VariableStore& store = evaluator.store();
    // The name is looked up in upper case; the index expressions are
    // evaluated as written, so that their texts keep their case.
    const std::string_view written = vtext::trimBlanks(text);
    const std::string upper = vtext::upperCopy(written);
    // Any text ending in ')' counts as indexed, and the name is what precedes the first '('. So
    // "A)" is reported as an illegal name.
    const bool indexed = !upper.empty() && upper.back() == ')';
    const size_t open = upper.find('(');
    if (indexed && open == std::string::npos) return failed(evaluator, details::TargetIllegalName);
    const std::string_view name = indexed ? std::string_view(upper).substr(0, open) : std::string_view(upper);
    if (!isLegalName(name)) return failed(evaluator, details::TargetIllegalName);
    const int slot = store.find(name);
    // Only declared variables can be targets; nothing is declared here.
    if (slot == 0) return failed(evaluator, details::TargetNotDefined);

    VariableTarget t;
    t.name.assign(name);
    t.slot = slot;
    t.kind = store.kind(slot);
    const int dimensions = dimensionsOfKind(t.kind);
    if (!indexed) {
        // An array named without its index is refused here too.
        t.ok = dimensions == 0;
        return t;
    }
    if (dimensions == 0) return t;  // a scalar written with an index

    // written and upper have the same length, so open, found in upper, also indexes written. The
    // slice drops the '(' and the final ')': for "A(I+1)", open is 1 and inside is "I+1".
    const std::string_view inside = written.substr(open + 1, written.size() - open - 2);
    if (dimensions == 1) {
        if (!evaluateIndex(evaluator, inside, t.index1))
            return failed(evaluator, details::TargetBadExpression, evaluator.errorDetail());
        if (!store.elementIndex(slot, t.index1, t.flat)) return failed(evaluator, details::TargetIndexOutOfRange);
    } else {
        // None found means a two-index array was given a single index.
        size_t comma = findTopLevelComma(inside);
        if (comma == std::string_view::npos) return failed(evaluator, details::TargetBadIndexList);
        // The first index is evaluated before the second. A failure in either reports the
        // evaluator's own detail.
        if (!evaluateIndex(evaluator, inside.substr(0, comma), t.index1) ||
            !evaluateIndex(evaluator, inside.substr(comma + 1), t.index2))
            return failed(evaluator, details::TargetBadExpression, evaluator.errorDetail());
        if (!store.elementIndex(slot, t.index1, t.index2, t.flat))
            return failed(evaluator, details::TargetIndexOutOfRange);
    }
    t.ok = true;
    return t;
}

void storeNumber(VariableStore& store, const VariableTarget& target, double value)
{
    switch (target.kind) {
    // Integer scalars round through roundToInt32, as integer array elements do in
    // setElementNumber.
    case KindInteger: store.setInt(target.slot, roundToInt32(value)); break;
    case KindReal: store.setReal(target.slot, value); break;
    case KindIntegerArray1: case KindIntegerArray2:
    case KindRealArray1: case KindRealArray2:
        store.setElementNumber(target.slot, target.flat, value);
        break;
    // String kinds and any other kind store nothing here.
    default: break;
    }
}

void storeText(VariableStore& store, const VariableTarget& target, std::string_view value)
{
    if (target.kind == KindString) store.setString(target.slot, value);
    else if (target.kind == KindStringArray1 || target.kind == KindStringArray2)
        store.setElementText(target.slot, target.flat, value);
}

int assignExpression(Evaluator& evaluator, const VariableTarget& target, std::string_view valueText)
{
    if (isStringKind(target.kind)) {
        // The value is built apart, so a failed evaluation leaves the variable as it was.
        std::string value;
        if (!evaluator.evaluateString(valueText, value)) return errors::NotCorrectStringExpression;
        storeText(evaluator.store(), target, value);
        return errors::None;
    }
    double value;
    // As with text, the value is evaluated first and stored only on success.
    if (!evaluator.evaluateNumeric(valueText, value)) return errors::NotCorrectArithmeticExpression;
    storeNumber(evaluator.store(), target, value);
    return errors::None;
}

// Text goes as is into a string target, or through parseNumber into a numeric one. The result is
// false when the target is not ok or the text is no number, and the variable is then left
// unchanged.
bool storeTypedText(VariableStore& store, const VariableTarget& target, std::string_view text)
{
    if (!target.ok) return false;
    if (isStringKind(target.kind)) {
        storeText(store, target, text);
        return true;
    }
    double v;
    if (!parseNumber(text, v)) return false;
    storeNumber(store, target, v);
    return true;
}

}  // namespace zx
