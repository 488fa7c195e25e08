// Assignment, DIM, DATA, READ and RESTORE: the statements that store values.
#include <cstdint>

#include "host/CoreModules.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "values/Evaluator.h"
#include "values/ExpressionSplit.h"
#include "values/Names.h"
#include "values/NumberText.h"
#include "values/NumberTree.h"
#include "values/ValueStatements.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// A target resolved once per run: the variable's slot and kind. The value
// is argument slot 0, the indexes of an array element slots 1 and 2.
struct ResolvedAssignment : StatementData {
    int slot = 0;
    int kind = 0;
    int dimensions = 0;
    // "A$ = A$ + rest": the rest, appended in place when it is a text.
    const CompiledExpression* appendRest = nullptr;
    // "N% = N% + 1": the integer variable moves by `step` in place.
    bool stepsItself = false;
    int64_t step = 0;
};

// For a string scalar NAME$, the text after "NAME$ +" when the value starts so.
bool appendedPart(std::string_view value, std::string_view upperValue, std::string_view name, std::string& rest)
{
    size_t i = 0;
    while (i < upperValue.size() && upperValue[i] == ' ') ++i;
    if (upperValue.substr(i, name.size()) != name) return false;
    i += name.size();
    while (i < upperValue.size() && upperValue[i] == ' ') ++i;
    if (i >= upperValue.size() || upperValue[i] != '+') return false;
    rest = std::string(value.substr(i + 1));
    return !trimView(rest).empty();
}

// Resolves the target of an assignment to a declared variable. Anything
// unusual (undeclared names, wrong index counts, system variables) is left to
// the general path, which re-reads the target every time so that a later DIM
// is seen and the right error is reported.
bool resolveAssignment(Runtime& rt, LineInfo& line)
{
    const size_t equals = line.upper.find('=');
    const std::string target = trim(std::string_view(line.upper).substr(0, equals));
    const size_t open = target.find('(');
    const bool indexed = !target.empty() && target.back() == ')' && open != std::string::npos;
    const std::string name = indexed ? target.substr(0, open) : target;
    if (name.empty() || !isLegalName(name)) return false;
    const int slot = rt.store().find(name);
    const int kind = rt.store().kind(slot);
    if (slot == 0 || VariableStore::isSystemSlot(slot)) return false;
    auto d = std::make_unique<ResolvedAssignment>();
    d->dimensions = dimensionsOfKind(kind);
    if (indexed) {
        const std::string inside = target.substr(open + 1, target.size() - open - 2);
        const size_t comma = findTopLevelComma(inside);
        if (d->dimensions == 1 && comma == std::string::npos) {
            line.args[1] = inside;
        } else if (d->dimensions == 2 && comma != std::string::npos) {
            line.args[1] = inside.substr(0, comma);
            line.args[2] = inside.substr(comma + 1);
        } else {
            return false;
        }
    } else if (d->dimensions != 0) {
        return false;
    }
    d->slot = slot;
    d->kind = kind;
    line.args[0] = line.written.substr(equals + 1);
    if (kind == KindInteger) d->stepsItself = wholeStepOf(*rt.argumentExpression(line, 0), name, d->step);
    std::string rest;
    if (kind == KindString && appendedPart(line.args[0], std::string_view(line.upper).substr(equals + 1), name, rest))
        d->appendRest = rt.evaluator().compile(rest);
    line.data = std::move(d);
    return true;
}

bool elementIndex(Runtime& rt, LineInfo& line, const ResolvedAssignment& d, int64_t& flat, int& error)
{
    double i, j = 0;
    if (!rt.numericArg(line, 1, i) || (d.dimensions == 2 && !rt.numericArg(line, 2, j))) {
        error = errors::NotCorrectArithmeticExpression;
        return false;
    }
    int64_t i64, j64 = 0;
    // Indexes too large for any array are out of range, never wrapped.
    if (!roundToInt64(i, i64)) i64 = -1;
    if (d.dimensions == 2 && !roundToInt64(j, j64)) j64 = -1;
    const bool inRange = d.dimensions == 1 ? rt.store().elementIndex(d.slot, i64, flat)
                                           : rt.store().elementIndex(d.slot, i64, j64, flat);
    if (!inRange) error = errors::ArrayIndexOutOfRange;
    return inRange;
}

// Everything but plain arithmetic into a numeric scalar or an integer array
// element. Out of line, so that the common case below needs only a small
// stack frame.
[[gnu::noinline]] void assignmentInGeneral(Runtime& rt, LineInfo& line, bool fastTried);

void assignment(Runtime& rt, LineInfo& line)
{
    if (line.data) [[likely]] {
        const auto& d = *line.dataAs<ResolvedAssignment>();
        // Plain arithmetic straight into a numeric variable.
        if (d.kind == KindInteger) {
            if (d.stepsItself && rt.evaluator().stepIntegerVariable(d.slot, d.step)) return;
            int64_t whole;
            if (rt.evaluator().evaluateWholeNumber(rt.argumentExpression(line, 0), whole) && whole >= INT32_MIN
                && whole <= INT32_MAX) {
                rt.store().setInt(d.slot, static_cast<int32_t>(whole));
                return;
            }
        } else if (d.kind == KindReal) {
            double value;
            if (rt.evaluator().evaluateRealNumber(rt.argumentExpression(line, 0), value)) {
                rt.store().setReal(d.slot, value);
                return;
            }
        } else if (d.kind == KindIntegerArray1 || d.kind == KindIntegerArray2) {
            // Whole indexes in range and a whole value: straight into the element.
            // Anything else takes the general path below, which reports what fails.
            Evaluator& evaluator = rt.evaluator();
            VariableStore& store = rt.store();
            int64_t i, j = 0, whole, flat;
            if (evaluator.evaluateWholeNumber(rt.argumentExpression(line, 1), i)
                && (d.dimensions == 1 || evaluator.evaluateWholeNumber(rt.argumentExpression(line, 2), j))
                && (d.dimensions == 1 ? store.elementIndex(d.slot, i, flat) : store.elementIndex(d.slot, i, j, flat))
                && evaluator.evaluateWholeNumber(rt.argumentExpression(line, 0), whole) && whole >= INT32_MIN
                && whole <= INT32_MAX) {
                store.integerElements(d.slot)[flat] = static_cast<int32_t>(whole);
                return;
            }
        }
    }
    assignmentInGeneral(rt, line, line.data != nullptr);
}

void assignmentInGeneral(Runtime& rt, LineInfo& line, bool fastTried)
{
    if (!line.data && !resolveAssignment(rt, line)) {
        if (int error = executeAssignment(rt.evaluator(), line.upper, line.written)) rt.reportError(error);
        return;
    }
    const auto& d = *line.dataAs<ResolvedAssignment>();
    VariableStore& store = rt.store();
    if (!fastTried && (d.kind == KindInteger || d.kind == KindReal || d.kind == KindIntegerArray1
                         || d.kind == KindIntegerArray2)) {
        assignment(rt, line);
        return;
    }
    int64_t flat = 0;
    int error = 0;
    if (d.dimensions > 0 && !elementIndex(rt, line, d, flat, error)) {
        rt.reportError(error);
        return;
    }
    if (d.kind == KindString) {
        std::string& cell = store.stringCell(d.slot);
        if (d.appendRest && rt.evaluator().appendText(d.appendRest, cell)) return;
        // A failed evaluation leaves the variable as it was.
        if (!rt.stringArg(line, 0, cell)) rt.reportError(errors::NotCorrectStringExpression);
        return;
    }
    if (isStringKind(d.kind)) {
        std::string& text = rt.scratchText;
        if (!rt.stringArg(line, 0, text, errors::NotCorrectStringExpression)) return;
        store.setElementText(d.slot, flat, text);
        return;
    }
    double value;
    if (!rt.numericArg(line, 0, value, errors::NotCorrectArithmeticExpression)) return;
    switch (d.kind) {
    case KindInteger: store.setInt(d.slot, roundToInt32(value)); break;
    case KindReal: store.setReal(d.slot, value); break;
    default: store.setElementNumber(d.slot, flat, value); break;
    }
}

void dim(Runtime& rt, LineInfo& line)
{
    if (int error = executeDim(rt.evaluator(), line.args[0])) rt.reportError(error);
}

void read(Runtime& rt, LineInfo& line)
{
    if (int error = executeRead(rt.evaluator(), rt.data, rt.programLines, line.args[0])) rt.reportError(error);
}

void restore(Runtime& rt, LineInfo&)
{
    if (int error = executeRestore(rt.data)) rt.reportError(error);
}

void dataLine(Runtime&, LineInfo&) {}

}  // namespace

void registerValueStatements(StatementTable& t)
{
    t.add(Stmt::None, assignment);
    t.add(Stmt::K_DIM, dim);
    t.add(Stmt::K_READ, read);
    t.add(Stmt::K_RESTORE, restore);
    t.add(Stmt::K_DATA, dataLine);
}

}  // namespace zx
