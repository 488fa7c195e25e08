/*
 * Carries out a DIM statement. The list is split at top-level commas, and each item declares
 * either a scalar or an array of one or two dimensions in the evaluator's variable store. Items
 * are handled left to right, and the first failure stops the statement, so items before it stay
 * declared. Array bounds are full expressions evaluated by the evaluator, so they can use
 * variables that are already in the store. Results are errors:: codes, with errors::None for
 * success.
 */
#include "values/Evaluator.h"
#include "values/ExpressionSplit.h"
#include "values/NumberText.h"
#include "values/ReservedFunctions.h"
#include "values/TextUtil.h"
#include "values/ValueStatements.h"

namespace zx {

namespace {

// A name that expressions always read as something else: a built-in
// function, or one of the logical words. Such a variable could be set but
// never read back.
bool isReservedWord(std::string_view upperName)
{
    return isFunctionName(upperName) || upperName == "AND" || upperName == "OR" || upperName == "NOT";
}

int checkNewName(const VariableStore& store, std::string_view name)
{
    // A name that is illegal, or one already in the store, fails before anything is evaluated.
    if (!isLegalName(name)) return errors::IllegalVariableName;
    if (store.find(name) != 0) return errors::NameAlreadyDefined;
    return errors::None;
}

// An upper bound: evaluated, then rounded to the nearest integer, ties to even.
int evaluateBound(Evaluator& evaluator, std::string_view text, int64_t& out)
{
    double v;
    if (!evaluator.evaluateNumeric(vtext::trimBlanks(text), v)) return errors::NotCorrectArithmeticExpression;
    // A value that roundToInt64 cannot take is sorted by its sign: a negative one is a bad size,
    // and any other exceeds capacity.
    if (!roundToInt64(v, out)) return v < 0 ? errors::NotCorrectArraySize : errors::ArrayCapacityExceeded;
    return errors::None;
}

int declareItem(Evaluator& evaluator, std::string_view writtenItem)
{
    // Names are kept in upper case whatever case the caller passed.
    const std::string upperItem = vtext::upperCopy(writtenItem);
    const std::string_view item = upperItem;
    VariableStore& store = evaluator.store();
    // An item that does not end in ")" is a scalar. Its reserved-word check comes after
    // checkNewName, so a reserved name reports NameIsFunctionName only if it is also legal and
    // new.
    if (item.empty() || item.back() != ')') {
        if (int e = checkNewName(store, item)) return e;
        if (isReservedWord(item)) return errors::NameIsFunctionName;
        store.declareScalar(item);
        return errors::None;
    }
    const size_t open = item.find('(');
    if (open == std::string_view::npos) return errors::IllegalVariableName;
    const std::string_view name = item.substr(0, open);  // a blank before "(" makes it illegal
    if (int e = checkNewName(store, name)) return e;

    // Takes the text between the first "(" and the final ")": for "T(10, N+1)" the bounds are "10,
    // N+1", split where findTopLevelComma finds a comma.
    const std::string_view bounds = vtext::trimBlanks(item.substr(open + 1, item.size() - open - 2));
    const size_t comma = findTopLevelComma(bounds);
    const int dimensions = comma == std::string_view::npos ? 1 : 2;
    // A third bound is refused before any bound is evaluated.
    if (dimensions == 2 && findTopLevelComma(bounds.substr(comma + 1)) != std::string_view::npos)
        return errors::TooManyDimensions;
    if (isReservedWord(name)) return errors::NameIsFunctionName;

    int64_t upper1 = 0, upper2 = 0;
    if (int e = evaluateBound(evaluator, dimensions == 1 ? bounds : bounds.substr(0, comma), upper1)) return e;
    if (dimensions == 2)
        if (int e = evaluateBound(evaluator, bounds.substr(comma + 1), upper2)) return e;

    // declareArray judges the rounded bounds: in DIM A(2.5), 2.5 becomes 2 (ties to even) before
    // the store sees it.
    switch (store.declareArray(name, dimensions, upper1, upper2)) {
    case VariableStore::ArrayStatus::Ok: return errors::None;
    case VariableStore::ArrayStatus::BadSize: return errors::NotCorrectArraySize;
    case VariableStore::ArrayStatus::TooLarge: return errors::ArrayCapacityExceeded;
    }
    return errors::None;
}

}  // namespace

int executeDim(Evaluator& evaluator, std::string_view list)
{
    // Each pass trims, declares the item up to the next top-level comma and goes on after that
    // comma. An empty list, or nothing after a trailing comma, ends with success.
    for (;;) {
        list = vtext::trimBlanks(list);
        if (list.empty()) return errors::None;
        const size_t comma = findTopLevelComma(list);
        const std::string_view item = vtext::trimBlanks(list.substr(0, comma));
        if (int e = declareItem(evaluator, item)) return e;
        if (comma == std::string_view::npos) return errors::None;
        list = list.substr(comma + 1);
    }
}

}  // namespace zx
