// The statements that steer the run: jumps and subroutines, IF, the loops,
// SELECT/CASE, STOP, END, TERMINATE, WAIT, DISPLAY and CHAIN.
#include <cmath>

#include "host/CoreModules.h"
#include "host/Frontend.h"
#include "host/ReadFile.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "values/Evaluator.h"
#include "values/NumberText.h"
#include "values/Rounding.h"
#include "values/VariableStore.h"

namespace zx {

namespace {

// Block partners are looked up by line; a line run outside the program (the
// THEN part of a one-line IF) has the index of its IF line.
int entryAt(const std::vector<int>& at, int line)
{
    return line >= 0 && static_cast<size_t>(line) < at.size() ? at[static_cast<size_t>(line)] : -1;
}

// Jumps to a partner line of the block that has the current line in the
// role `at` describes; reports `error` when there is none.
template <class Entry>
void jumpToPartner(Runtime& rt, const std::vector<int>& at, const std::vector<Entry>& entries, int Entry::*partner,
                   int error, int offset = 0)
{
    const int e = entryAt(at, rt.scheduler().line());
    if (e < 0) {
        rt.reportError(error);
        return;
    }
    rt.scheduler().jumpTo(entries[static_cast<size_t>(e)].*partner + offset);
}

// Jumps to the closing line of a block (END_IF, END_WHILE, END_SELECT). A
// closer always follows its opener, so line 0 means the structure checks found
// none: the counts balanced but the pairs did not.
template <class Entry>
void jumpToCloser(Runtime& rt, const std::vector<int>& at, const std::vector<Entry>& entries, int Entry::*closer,
                  int error)
{
    const int e = entryAt(at, rt.scheduler().line());
    if (e >= 0 && entries[static_cast<size_t>(e)].*closer == 0) {
        rt.reportError(error);
        return;
    }
    jumpToPartner(rt, at, entries, closer, error);
}

// Resolves the label named after the keyword (not trimmed), caching the line.
bool jumpTarget(Runtime& rt, LineInfo& line, size_t keywordLength, int& target)
{
    if (line.cachedTarget >= 0) {
        target = line.cachedTarget;
        return true;
    }
    if (!rt.labels.Is_Label(std::string_view(line.upper).substr(keywordLength), target)) return false;
    line.cachedTarget = target;
    return true;
}

void gotoStatement(Runtime& rt, LineInfo& line)
{
    int target;
    if (!jumpTarget(rt, line, 5, target)) {
        rt.reportError(errors::NotALegalLabel);
        return;
    }
    rt.scheduler().jumpTo(target);
}

void gosubStatement(Runtime& rt, LineInfo& line)
{
    int target;
    if (!jumpTarget(rt, line, 6, target)) {
        rt.reportError(errors::NotALegalLabel);
        return;
    }
    // Deep chains are fine; a runaway recursion stops before it eats the machine.
    constexpr size_t kMostGosubLevels = 10'000'000;
    if (rt.gosubStack.size() >= kMostGosubLevels) {
        rt.reportError(errors::TooManyGosubs);
        return;
    }
    rt.gosubStack.push_back(rt.scheduler().line());
    rt.scheduler().jumpTo(target);
}

void returnStatement(Runtime& rt, LineInfo&)
{
    if (!rt.gosubStack.empty()) {
        rt.scheduler().jumpTo(rt.gosubStack.back());
        rt.gosubStack.pop_back();
    } else if (rt.scheduler().inHandler()) {
        rt.scheduler().endHandler();
    } else {
        rt.reportError(errors::ReturnWithoutGosub);
    }
}

// ---- IF ------------------------------------------------------------------

// The condition sits in argument slot 0; a one-line IF keeps its THEN text.
struct IfData : StatementData {
    bool oneLine = false;
    std::string thenText;
};

IfData& ifData(LineInfo& line)
{
    if (!line.data) {
        auto d = std::make_unique<IfData>();
        size_t then = line.upper.find("THEN ");
        if (then != std::string::npos) {
            d->oneLine = true;
            line.args[0] = then > 3 ? line.written.substr(3, then - 3) : std::string();
            d->thenText = line.written.substr(then + 5);
        } else {
            line.args[0] = line.written.substr(3);
        }
        line.data = std::move(d);
    }
    return *line.dataAs<IfData>();
}

void ifStatement(Runtime& rt, LineInfo& line)
{
    IfData& d = ifData(line);
    bool holds;
    if (!rt.conditionArg(line, 0, holds, errors::NotCorrectLogicalExpression)) return;
    if (d.oneLine) {
        if (!holds) return;
        // The text after THEN runs as a line of its own, as written now,
        // unless the run was stopped meanwhile (FORM0 closed while the
        // condition let messages through). A one-line IF in that text only
        // has its condition evaluated.
        if (rt.scheduler().stopped() || rt.inTextAfterThen) return;
        if (!line.thenPart) line.thenPart = rt.lineInfoFor(d.thenText);
        rt.current = line.thenPart;
        rt.inTextAfterThen = true;
        rt.Analyse_Ligne_Du_Source();
        rt.inTextAfterThen = false;
        return;
    }
    if (holds) return;
    const int e = entryAt(rt.blocks.ifAtLine, rt.scheduler().line());
    if (e >= 0 && rt.blocks.ifs[static_cast<size_t>(e)].elseLine != 0) {
        rt.scheduler().jumpTo(rt.blocks.ifs[static_cast<size_t>(e)].elseLine);
        return;
    }
    jumpToCloser(rt, rt.blocks.ifAtLine, rt.blocks.ifs, &IfEntry::endIfLine, errors::NoEndIfForIf);
}

void elseStatement(Runtime& rt, LineInfo&)
{
    jumpToCloser(rt, rt.blocks.elseAtLine, rt.blocks.ifs, &IfEntry::endIfLine, errors::NoEndIfForElse);
}

// ---- FOR / NEXT -------------------------------------------------------------

// Argument slots: 0 start, 1 end, 2 step; the variable name is kept apart.
struct ForData : StatementData {
    std::string variable;
};

ForData& forData(LineInfo& line)
{
    if (!line.data) {
        auto d = std::make_unique<ForData>();
        const std::string& u = line.upper;
        size_t eq = u.find('=');
        size_t to = u.find(" TO ");
        if (eq == std::string::npos) line.prepError = errors::EqualsMissing;
        else if (to == std::string::npos) line.prepError = errors::ToMissing;
        else {
            d->variable = trim(std::string_view(u).substr(4, eq > 4 ? eq - 4 : 0));
            line.args[0] = to > eq ? trim(std::string_view(u).substr(eq + 1, to - eq - 1)) : std::string();
            size_t step = u.find("STEP ");
            size_t endFrom = to + 4;
            if (step != std::string::npos) {
                line.args[1] = step > endFrom ? trim(std::string_view(u).substr(endFrom, step - endFrom)) : std::string();
                line.args[2] = trim(std::string_view(u).substr(step + 5));
            } else {
                line.args[1] = trim(std::string_view(u).substr(endFrom));
                line.args[2] = std::string(1, '1');  // the default STEP
            }
        }
        line.data = std::move(d);
    }
    return *line.dataAs<ForData>();
}

void forStatement(Runtime& rt, LineInfo& line)
{
    ForData& d = forData(line);
    if (line.prepError) {
        rt.reportError(line.prepError);
        return;
    }
    VariableStore& store = rt.store();
    const int slot = store.find(d.variable);
    if (slot == 0) {
        rt.reportError(errors::NotDefinedVariable);
        return;
    }
    const int kind = store.kind(slot);
    if (kind != 1 && kind != 3) {
        rt.reportError(errors::ForVariableNotSimple);
        return;
    }
    double start;
    if (!rt.numericArg(line, 0, start, errors::ForStartExpression)) return;
    if (kind == 1) store.setInt(slot, roundToInt32(start));
    else store.setReal(slot, start);
    int e = entryAt(rt.blocks.forAtLine, rt.scheduler().line());
    if (e < 0) {
        rt.reportError(errors::ForStartExpression);
        return;
    }
    ForEntry& entry = rt.blocks.fors[static_cast<size_t>(e)];
    entry.name = d.variable;
    entry.type = kind;
    entry.slot = slot;
    double end, step;
    if (!rt.numericArg(line, 1, end, errors::ForEndExpression)) return;
    entry.end = end;
    if (!rt.numericArg(line, 2, step, errors::ForStepExpression)) return;
    entry.step = step;
    entry.wholeStep = roundToInt32(step);
}

void nextStatement(Runtime& rt, LineInfo& line)
{
    VariableStore& store = rt.store();
    const int slot = line.cachedTarget > 0 ? line.cachedTarget : store.find(line.args[0]);
    if (slot == 0) {
        rt.reportError(errors::NotDefinedVariable);
        return;
    }
    line.cachedTarget = slot;
    int e = entryAt(rt.blocks.nextAtLine, rt.scheduler().line());
    if (e < 0) {
        rt.reportError(errors::ForStructureError);
        return;
    }
    ForEntry& entry = rt.blocks.fors[static_cast<size_t>(e)];
    // Names are unique in the store, so equal names are equal slots; a FOR
    // that never ran left slot 0.
    if (entry.slot != slot) {
        rt.reportError(errors::ForStructureError);
        return;
    }
    double value;
    if (entry.type == 1) {
        const int32_t next = static_cast<int32_t>(static_cast<uint32_t>(store.getInt(slot))
                                                  + static_cast<uint32_t>(entry.wholeStep));
        store.setInt(slot, next);
        value = next;
    } else {
        value = roundTo15Digits(store.getReal(slot) + entry.step, entry.scale);
        store.setReal(slot, value);
    }
    const bool again = entry.step > 0 ? value <= entry.end : value >= entry.end;
    if (again) rt.scheduler().jumpTo(entry.forLine);
}

// EXIT_FOR, EXIT_WHILE, EXIT_REPEAT: the innermost block of the text around the line.
template <class Entry>
void exitBlock(Runtime& rt, const std::vector<Entry>& entries, int Entry::*open, int Entry::*close, int error)
{
    const Entry* best = nullptr;
    for (const Entry& e : entries) {
        if (e.*open < rt.scheduler().line() && rt.scheduler().line() < e.*close
            && (!best || e.*close - e.*open < best->*close - best->*open))
            best = &e;
    }
    if (!best) {
        rt.reportError(error);
        return;
    }
    rt.scheduler().jumpTo(best->*close);
}

void exitFor(Runtime& rt, LineInfo&) { exitBlock(rt, rt.blocks.fors, &ForEntry::forLine, &ForEntry::nextLine, errors::NoForLoop); }
void exitWhile(Runtime& rt, LineInfo&)
{
    exitBlock(rt, rt.blocks.whiles, &WhileEntry::whileLine, &WhileEntry::endWhileLine, errors::NoWhileLoop);
}
void exitRepeat(Runtime& rt, LineInfo&)
{
    exitBlock(rt, rt.blocks.repeats, &RepeatEntry::repeatLine, &RepeatEntry::untilLine, errors::NoRepeatLoop);
}

// ---- WHILE / REPEAT -----------------------------------------------------------

// WHILE and UNTIL: the condition is the text as written after the keyword.
void prepareCondition(LineInfo& line)
{
    if (!line.data) {
        line.args[0] = line.written.size() > 6 ? line.written.substr(6) : std::string();
        line.data = std::make_unique<StatementData>();
    }
}

void whileStatement(Runtime& rt, LineInfo& line)
{
    rt.letMessagesThrough();
    prepareCondition(line);
    bool holds;
    if (!rt.conditionArg(line, 0, holds, errors::NotCorrectLogicalExpression)) return;
    if (!holds) jumpToCloser(rt, rt.blocks.whileAtLine, rt.blocks.whiles, &WhileEntry::endWhileLine, errors::NoEndWhileForWhile);
}

// END_WHILE goes back to the line before WHILE, so that WHILE runs again.
void endWhile(Runtime& rt, LineInfo&)
{
    jumpToPartner(rt, rt.blocks.endWhileAtLine, rt.blocks.whiles, &WhileEntry::whileLine, errors::NoWhileForEndWhile, -1);
}

void untilStatement(Runtime& rt, LineInfo& line)
{
    rt.letMessagesThrough();
    prepareCondition(line);
    bool holds;
    if (!rt.conditionArg(line, 0, holds, errors::NotCorrectLogicalExpression)) return;
    rt.letMessagesThrough();
    if (!holds) jumpToPartner(rt, rt.blocks.untilAtLine, rt.blocks.repeats, &RepeatEntry::repeatLine, errors::NoRepeatForUntil);
}

// ---- SELECT / CASE --------------------------------------------------------------

void selectStatement(Runtime& rt, LineInfo& line)
{
    double value;
    if (!rt.numericArg(line, 0, value, errors::NotCorrectArithmeticExpression)) return;
    const int32_t n = roundToInt32(value);
    int e = entryAt(rt.blocks.selectAtLine, rt.scheduler().line());
    if (e < 0) {
        rt.reportError(errors::SelectStructureError);
        return;
    }
    const SelectEntry& entry = rt.blocks.selects[static_cast<size_t>(e)];
    for (size_t k = 0; k < entry.caseValues.size(); ++k) {
        if (entry.caseValues[k] == n) {
            rt.scheduler().jumpTo(entry.caseLines[k]);
            return;
        }
    }
    jumpToCloser(rt, rt.blocks.selectAtLine, rt.blocks.selects, &SelectEntry::endSelectLine, errors::SelectStructureError);
}

// A CASE reached at the end of the previous case's body ends the SELECT.
void caseStatement(Runtime& rt, LineInfo&)
{
    jumpToCloser(rt, rt.blocks.caseAtLine, rt.blocks.selects, &SelectEntry::endSelectLine, errors::SelectStructureError);
}

// ---- program-level statements --------------------------------------------------------

void stopStatement(Runtime& rt, LineInfo&)
{
    const std::string line = std::to_string(rt.currentSourceLine());
    const std::string question = rt.messageLanguage() == 2
        ? "STOP en ligne " + line + ". Continue ou Non ?"
        : "STOP at line " + line + ". Continue or Not ?";
    if (!rt.frontend.askYesNo(question)) rt.reportError(errors::Stop);
}

void endStatement(Runtime& rt, LineInfo&) { rt.scheduler().stop(); }

void terminateStatement(Runtime& rt, LineInfo&)
{
    if (!rt.standAlone) rt.Send_To_Editor("-2/Close");
    rt.scheduler().stop();
    rt.endProcess(rt.hadUntrappedError ? 1 : 0);
}

void waitStatement(Runtime& rt, LineInfo& line)
{
    rt.letAllMessagesThrough();
    double value;
    if (!rt.numericArg(line, 0, value, errors::NotCorrectArithmeticExpression)) return;
    const double n = std::trunc(value);
    if (!(n >= 1 && n <= 30000)) {
        rt.reportError(errors::WaitOutOfRange);
        return;
    }
    rt.pause(static_cast<int>(n));
}

void displayStatement(Runtime& rt, LineInfo&) { rt.letAllMessagesThrough(); }

void chainStatement(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!rt.stringArg(line, 0, name, errors::NotCorrectStringExpression)) return;
    if (toUpperAscii(Extract_Right(name, 4)) != ".BAS") name += ".bas";
    std::string text;
    if (!readWholeFile(name, text)) {
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    rt.loadSource(text);
    rt.frontend.showMainWindow();
    rt.standAlone = true;
    rt.scheduler().chain();
}

}  // namespace

void registerControlFlowStatements(StatementTable& t)
{
    t.add(Stmt::K_GOTO, gotoStatement);
    t.add(Stmt::K_GOSUB, gosubStatement);
    t.add(Stmt::K_RETURN, returnStatement);
    t.add(Stmt::K_IF, ifStatement);
    t.add(Stmt::K_ELSE, elseStatement);
    t.add(Stmt::K_FOR, forStatement);
    t.add(Stmt::K_NEXT, nextStatement);
    t.add(Stmt::K_EXIT_FOR, exitFor);
    t.add(Stmt::K_WHILE, whileStatement);
    t.add(Stmt::K_END_WHILE, endWhile);
    t.add(Stmt::K_EXIT_WHILE, exitWhile);
    t.add(Stmt::K_UNTIL, untilStatement);
    t.add(Stmt::K_EXIT_REPEAT, exitRepeat);
    t.add(Stmt::K_SELECT, selectStatement);
    t.add(Stmt::K_CASE, caseStatement);
    t.add(Stmt::K_STOP, stopStatement);
    t.add(Stmt::K_END, endStatement);
    t.add(Stmt::K_TERMINATE, terminateStatement);
    t.add(Stmt::K_WAIT, waitStatement);
    t.add(Stmt::K_DISPLAY, displayStatement);
    t.add(Stmt::K_CHAIN, chainStatement);
}

}  // namespace zx
