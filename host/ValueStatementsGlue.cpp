// Assignment, DIM, DATA, READ and RESTORE: the statements that store values.
#include <algorithm>

#include "host/CoreStatements.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "values/Evaluator.h"
#include "values/Names.h"
#include "values/NumberText.h"
#include "values/ValueStatements.h"
#include "values/VariableTarget.h"

namespace zx {

namespace {

// A scalar target resolved once per run: the slot and the compiled value.
struct ScalarAssignment : StatementData {
    int slot = 0;
    int kind = 0;
};

bool prepareScalarAssignment(Runtime& rt, LineInfo& line)
{
    const size_t equals = line.upper.find('=');
    std::string target = trim(std::string_view(line.upper).substr(0, equals));
    if (target.empty() || target.back() == ')' || !isLegalName(target)) return false;
    const int slot = rt.store().find(target);
    const int kind = rt.store().kind(slot);
    if (slot == 0 || kind < 1 || kind > 3 || VariableStore::isSystemSlot(slot)) return false;
    auto d = std::make_unique<ScalarAssignment>();
    d->slot = slot;
    d->kind = kind;
    line.args[0] = line.written.substr(equals + 1);
    line.data = std::move(d);
    return true;
}

void assignment(Runtime& rt, LineInfo& line)
{
    // Plain scalars take the fast path; arrays and failures go the general way,
    // which re-reads the target every time (a later DIM must be seen).
    if (line.data || prepareScalarAssignment(rt, line)) {
        auto* d = line.dataAs<ScalarAssignment>();
        VariableStore& store = rt.store();
        if (d->kind == KindString) {
            std::string text;
            if (!rt.stringArg(line, 0, text)) {
                rt.reportError(52);
                return;
            }
            store.setString(d->slot, text);
            return;
        }
        double value;
        if (!rt.numericArg(line, 0, value)) {
            rt.reportError(29);
            return;
        }
        if (d->kind == KindInteger) store.setInt(d->slot, roundToInt32(value));
        else store.setReal(d->slot, value);
        return;
    }
    if (int error = executeAssignment(rt.evaluator(), line.upper, line.written)) rt.reportError(error);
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

void registerValueStatements()
{
    Runtime::registerHandler(Stmt::None, assignment);
    Runtime::registerHandler(Stmt::K_DIM, dim);
    Runtime::registerHandler(Stmt::K_READ, read);
    Runtime::registerHandler(Stmt::K_RESTORE, restore);
    Runtime::registerHandler(Stmt::K_DATA, dataLine);
}

}  // namespace zx
