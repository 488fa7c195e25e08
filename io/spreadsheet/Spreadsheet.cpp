// The spreadsheet statements. The runtime keeps the state the language sees
// (running, a workbook open, the numbered slots that guard reuse); Calc, behind
// the bridge, keeps the workbooks. Every misuse is refused before Calc is
// asked; what Calc refuses comes back as a numbered error.
#include "io/spreadsheet/Spreadsheet.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "io/FileStatementSupport.h"
#include "io/spreadsheet/CalcBridge.h"
#include "io/spreadsheet/CalcProtocol.h"
#include "values/Details.h"
#include "values/ErrorNumbers.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"
#include "values/NumberText.h"

namespace zx {

namespace {

struct SpreadsheetState : RuntimeExtension {
    static constexpr int kStartBound = 2;

    explicit SpreadsheetState(Runtime&) {}

    bool withWindows = false;
    bool running = false;       // EXCEL_START .. EXCEL_STOP
    bool workbookOpen = false;  // a workbook made or opened, not closed since
    int bound = kStartBound;
    std::set<int> numbers;      // the slot numbers in use
    CalcBridge bridge;
    std::string reference, value;  // reused argument texts

    // Calc or the bridge is gone: the spreadsheet counts as stopped.
    void stopped()
    {
        bridge.end();
        running = false;
        workbookOpen = false;
    }
};

SpreadsheetState& stateOf(Runtime& rt) { return rt.extension<SpreadsheetState>(); }

// Reports the error of a failed answer; false after reporting.
bool accepted(Runtime& rt, SpreadsheetState& s, const CalcBridge::Answer& answer)
{
    if (answer.kind != calc::kFailed) return true;
    if (answer.error == errors::CannotRunSpreadsheet) s.stopped();
    if (answer.error == errors::NoFileOpen) s.workbookOpen = false;
    rt.reportError(answer.error);
    return false;
}

bool checkRunning(Runtime& rt, const SpreadsheetState& s)
{
    if (!s.running) rt.reportError(errors::SpreadsheetNotRunning);
    return s.running;
}

void excelStart(Runtime& rt, LineInfo&)
{
    SpreadsheetState& s = stateOf(rt);
    if (s.running) {
        rt.reportError(errors::SpreadsheetAlreadyRunning);
        return;
    }
    if (!s.bridge.start(rt, s.withWindows)) {
        rt.reportError(errors::CannotRunSpreadsheet);
        return;
    }
    s.running = true;
}

void excelStop(Runtime& rt, LineInfo&)
{
    SpreadsheetState& s = stateOf(rt);
    if (!checkRunning(rt, s)) return;
    const CalcBridge::Answer answer = s.bridge.ask(rt, calc::kQuit);
    s.stopped();
    // A save that failed is reported; Calc has ended all the same.
    if (answer.kind == calc::kFailed && answer.error != errors::CannotRunSpreadsheet) rt.reportError(answer.error);
}

// EXCEL_FILE_NEW n and the start of EXCEL_FILE_OPEN n, f$: running (107), the
// number (55), at least 1 (78), the bound raised, a free slot (122).
bool claimWorkbookSlot(Runtime& rt, LineInfo& line, SpreadsheetState& s, int& n)
{
    if (!checkRunning(rt, s)) return false;
    if (!fileNumberArg(rt, line, 0, n)) return false;
    if (n < 1) {
        rt.reportError(errors::FileNumberOutOfRange);
        return false;
    }
    if (n > s.bound) s.bound = n;
    if (s.numbers.count(n)) {
        rt.reportError(errors::FileAlreadyUsed);
        return false;
    }
    return true;
}

void workbookMade(SpreadsheetState& s, int n)
{
    s.workbookOpen = true;
    s.numbers.insert(n);
}

void excelFileNew(Runtime& rt, LineInfo& line)
{
    SpreadsheetState& s = stateOf(rt);
    int n;
    if (!claimWorkbookSlot(rt, line, s, n)) return;
    if (accepted(rt, s, s.bridge.ask(rt, calc::kNewWorkbook))) workbookMade(s, n);
}

// Calc opens files by URL: a relative name is made absolute here, byte for byte.
void makeAbsolute(std::string& name)
{
    if (name.empty() || name[0] == '/') return;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return;
    name.insert(0, std::string(cwd) + "/");
}

void excelFileOpen(Runtime& rt, LineInfo& line)
{
    keepWrittenArgument(line, 1);
    SpreadsheetState& s = stateOf(rt);
    int n;
    if (!claimWorkbookSlot(rt, line, s, n)) return;
    std::string& name = s.value;
    if (!textArg(rt, line, 1, name)) return;
    if (name.empty() || name.find('\0') != std::string::npos) {
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    makeAbsolute(name);
    if (accepted(rt, s, s.bridge.ask(rt, calc::kOpenWorkbook, name))) workbookMade(s, n);
}

void excelFileClose(Runtime& rt, LineInfo& line)
{
    SpreadsheetState& s = stateOf(rt);
    if (!checkRunning(rt, s)) return;
    int n;
    if (!fileNumberArg(rt, line, 0, n)) return;
    if (!checkRange(rt, n >= 1 && n <= s.bound)) return;
    if (!s.numbers.count(n)) {
        rt.reportError(errors::FileDoesNotExist);
        return;
    }
    // Calc closes every workbook; one whose save failed stays open (105).
    if (!accepted(rt, s, s.bridge.ask(rt, calc::kCloseWorkbooks))) return;
    s.workbookOpen = false;
    s.numbers.erase(n);
}

void excelWrite(Runtime& rt, LineInfo& line)
{
    SpreadsheetState& s = stateOf(rt);
    if (!checkRunning(rt, s)) return;
    if (!s.workbookOpen) {
        rt.reportError(errors::NoFileOpen);
        return;
    }
    if (!textArg(rt, line, 0, s.reference) || !textArg(rt, line, 1, s.value)) return;
    accepted(rt, s, s.bridge.ask(rt, calc::kWriteCells, s.reference, s.value));
}

// EXCEL_READ$(c$): the top-left cell of the range, a number written as the
// runtime writes numbers.
bool excelRead(Runtime& rt, FunctionCall& call)
{
    SpreadsheetState& s = stateOf(rt);
    if (!s.running) return call.fail(details::ExcelNotRunning);
    if (!s.workbookOpen) return call.fail(details::NoFileOpened);
    const CalcBridge::Answer answer = s.bridge.ask(rt, calc::kReadCell, call.text(0));
    switch (answer.kind) {
    case calc::kText: return call.returnText(answer.text);
    case calc::kNumber: {
        formatNumberInto(std::strtod(answer.text.c_str(), nullptr), call.textResult());
        return true;
    }
    case calc::kFailed:
        if (answer.error == errors::CannotRunSpreadsheet) {
            s.stopped();
            return call.fail(details::ExcelNotRunning);
        }
        if (answer.error == errors::NoFileOpen) {
            s.workbookOpen = false;
            return call.fail(details::NoFileOpened);
        }
        return call.fail(details::ErrorInFunction);
    default: return call.fail(details::ErrorInFunction);
    }
}

class SpreadsheetModule : public Module {
public:
    explicit SpreadsheetModule(bool withWindows) : withWindows_(withWindows) {}
    const char* name() const override { return "spreadsheet"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_EXCEL_START, excelStart);
        t.add(Stmt::K_EXCEL_STOP, excelStop);
        t.add(Stmt::K_EXCEL_FILE_NEW, excelFileNew);
        t.add(Stmt::K_EXCEL_FILE_OPEN, excelFileOpen);
        t.add(Stmt::K_EXCEL_FILE_CLOSE, excelFileClose);
        t.add(Stmt::K_EXCEL_WRITE, excelWrite);
    }
    void addFunctions(Runtime& rt) override
    {
        stateOf(rt).withWindows = withWindows_;
        rt.evaluator().defineFunction("EXCEL_READ$", "T", true,
                                      [&rt](FunctionCall& call) { return excelRead(rt, call); });
    }
    // Calc keeps running from one run to the next; only the slots start anew.
    void resetForRun(Runtime& rt) override
    {
        SpreadsheetState& s = stateOf(rt);
        s.numbers.clear();
        s.bound = SpreadsheetState::kStartBound;
    }
    // A headless Calc ends with the runtime (workbooks closed as at
    // EXCEL_STOP); one with windows stays for the user.
    void endProcess(Runtime& rt) override
    {
        SpreadsheetState& s = stateOf(rt);
        if (!s.running) return;
        s.bridge.askLast(rt, s.withWindows ? calc::kDetach : calc::kQuit);
        s.stopped();
    }

private:
    bool withWindows_;
};

}  // namespace

std::unique_ptr<Module> makeSpreadsheetModule(bool withWindows)
{
    return std::make_unique<SpreadsheetModule>(withWindows);
}

}  // namespace zx
