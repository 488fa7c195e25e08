#pragma once
// The interpreter's run-time state and its run driver: everything the main
// window owns for the life of the process (program lines, current line,
// argument slots, variable store, evaluator, block and label tables, the
// error trap and the trace). No widgets: the user interface is reached
// through the Frontend interface.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/BlockTables.h"
#include "host/ErrorState.h"
#include "host/Labels.h"
#include "host/LineInfo.h"
#include "host/Module.h"
#include "host/Scheduler.h"
#include "host/Statements.h"
#include "host/Trace.h"
#include "values/ErrorNumbers.h"
#include "values/EvalHost.h"
#include "values/Evaluator.h"
#include "values/ValueStatements.h"

namespace zx {

class Evaluator;
class Frontend;
class Runtime;
class VariableStore;

// State that a subsystem (objects, files, devices ...) keeps per runtime.
struct RuntimeExtension {
    virtual ~RuntimeExtension() = default;
};

class Runtime : public EvalHost {
public:
    explicit Runtime(Frontend& frontend);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- program sources -------------------------------------------------
    std::vector<std::string> sourceLines;  // the program text, one entry per source line
    std::vector<std::string> programLines; // one statement per entry
    std::vector<int> lineNumbers;          // 1-based source line of each program line
    bool standAlone = false;

    // Replaces the source lines by `text` (CR LF, LF or CR separate lines; a
    // NUL ends the text). UTF-8 text becomes Latin-1.
    void loadSource(std::string_view text);

    // ---- run driver -------------------------------------------------------
    // Who runs and when: the current line, runs, handlers, stop requests.
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }
    void runProgram();
    // Runs program lines from the scheduler's line until it stops or the last line.
    void runLoop();
    // Reset of all run-time state before a run; each module resets its own.
    void Init_Analyseur_De_Ligne();
    // Ends the process (TERMINATE, FORM0 closed, the end of a headless run):
    // each module closes what it holds (files), the trace is closed, then the
    // front end exits.
    void endProcess(int exitCode);

    int lastLine = -1;
    LineInfo* current = nullptr;  // the statement being executed (currentText)
    bool inTextAfterThen = false;  // running the text after a one-line IF's THEN

    // Lets window messages through: at most one pass every few milliseconds,
    // so that loops which let messages through on every turn stay fast.
    void letMessagesThrough()
    {
        // Reading the clock costs more than the statements that call this in
        // a tight loop: look at it every 64 calls only.
        if (++pumpCallsSinceClockCheck_ < 64) [[likely]] return;
        letMessagesThroughOnTime();
    }
    // During long computations: lets window messages through every 50 ms or
    // so (repaints, input, closes); handlers wait until the run lets them run.
    void keepWindowsAlive();
    // One pass, now (DISPLAY).
    void letAllMessagesThrough();
    // Waits `ms` milliseconds (WAIT): windows repaint meanwhile, handlers wait.
    void pause(int ms);

    // Executes `current` (recognition is cached per distinct text).
    void Analyse_Ligne_Du_Source();
    // Recognised form of a statement text, made once per run.
    LineInfo* lineInfoFor(std::string_view text);
    // Source line number of the current line (0 when there is none).
    int currentSourceLine() const;

    // ---- modules and statements ------------------------------------------------
    // Adds a statement family: its handlers, functions and system variables.
    void install(std::unique_ptr<Module> module);
    StatementHandler handlerFor(Stmt stmt) const { return statements_.find(stmt); }

    // Evaluates argument slot `slot` (0-based) of `line`, compiling it once.
    bool numericArg(LineInfo& line, int slot, double& out)
    {
        return evaluator_->evaluateNumeric(argumentExpression(line, slot), out);
    }
    bool stringArg(LineInfo& line, int slot, std::string& out)
    {
        return evaluator_->evaluateString(argumentExpression(line, slot), out);
    }
    bool conditionArg(LineInfo& line, int slot, bool& out)
    {
        return evaluator_->evaluateCondition(argumentExpression(line, slot), out);
    }
    // The compiled expression of argument slot `slot`, compiled on first use.
    const CompiledExpression* argumentExpression(LineInfo& line, int slot)
    {
        auto& e = line.exprs[static_cast<size_t>(slot)];
        if (!e) e = evaluator_->compile(line.args[static_cast<size_t>(slot)]);
        return e;
    }
    // The same, reporting error `error` when the evaluation fails.
    bool numericArg(LineInfo& line, int slot, double& out, int error)
    {
        if (numericArg(line, slot, out)) [[likely]] return true;
        reportError(error);
        return false;
    }
    bool stringArg(LineInfo& line, int slot, std::string& out, int error);
    bool conditionArg(LineInfo& line, int slot, bool& out, int error)
    {
        if (conditionArg(line, slot, out)) [[likely]] return true;
        reportError(error);
        return false;
    }

    DataPointer data;  // where READ stands in the DATA lines
    // INPUT options: question mark, repeat on empty entry, echo.
    struct InputOptions { bool mark = false, redo = false, visible = true; } input;

    // ---- tables -----------------------------------------------------------
    BlockTables blocks;
    LabelTable labels;
    std::vector<int> gosubStack;

    // ---- errors and trace ---------------------------------------------------
    ErrorState errors;
    Trace trace;
    bool hadUntrappedError = false;  // for the exit status of headless runs
    // Reports run-time error n (24 and up); true when the run must stop.
    // `extra` is appended to the message (used for statements not built yet).
    bool reportError(int n, std::string_view extra = {});
    // Reports structure error n (2 to 23) found before the run.
    bool reportStructureError(int n);
    void showOrSendError(const std::string& text, int line);
    // The text of error n in the current language, with the detail if it takes one.
    std::string errorText(int n) const;

    // The editor link's return channel; empty when no editor is connected.
    std::function<void(const std::string&)> sendToEditor;
    void Send_To_Editor(const std::string& text) { if (sendToEditor) sendToEditor(text); }

    // ---- values -----------------------------------------------------------
    VariableStore& store() { return *store_; }
    Evaluator& evaluator() { return *evaluator_; }
    const std::string& errorDetail() const;

    std::string messageText;  // MESSAGE_TEXT$: the text of the last MESSAGE_INPUT
    std::string scratchText;  // reused by statements to avoid allocating per run of a line
    // Program arguments: PARAM_VALUE$(0) is the executable, then the program's own.
    std::vector<std::string> programArguments;

    // EvalHost
    int messageLanguage() const override { return errors.messageLanguage; }
    bool systemNumber(SystemVariable v, double& out) override;
    bool systemString(SystemVariable v, std::string& out) override;

    Frontend& frontend;

    // The subsystem state of type T, created on first use with T(Runtime&).
    // Each type has a slot number of its own, so that statements run in hot
    // loops find their state without hashing.
    template <class T> T& extension()
    {
        static const size_t id = newExtensionId();
        if (id >= extensions_.size()) extensions_.resize(id + 1);
        auto& slot = extensions_[id];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }

private:
    void letMessagesThroughOnTime();
    void buildProgramLines();
    void splitAndAppend(std::string text, int sourceLine);
    void prepareLine(LineInfo& info);

    Scheduler scheduler_{*this};
    StatementTable statements_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::unique_ptr<VariableStore> store_;
    std::unique_ptr<Evaluator> evaluator_;
    std::unordered_map<std::string, std::unique_ptr<LineInfo>> lineCache_;
    std::vector<LineInfo*> programLineInfo_;  // per program line
    int64_t lastPumpNs_ = 0;
    int64_t lastRepaintNs_ = 0;
    uint32_t pumpCallsSinceClockCheck_ = 63;  // the first call looks at the clock
    static size_t newExtensionId();
    std::vector<std::unique_ptr<RuntimeExtension>> extensions_;
};

// What a statement whose family is not there runs: error 32 naming the keyword.
void reportStatementNotAvailable(Runtime& rt, LineInfo& line);

// Source preparation steps, exposed for tests.
void stripComments(std::vector<std::string>& sourceLines, std::string_view marker);
// Appends the statements of one source line, cut at the colons that separate
// statements (outside quotes, not the last character, none after REM). A
// one-line IF ... THEN a: b becomes IF ...: a: b: END_IF.
void appendStatements(std::string_view line, std::vector<std::string>& statements);
// The first statement-separating colon of `line` (outside quotes, not its last
// character), or npos; `upper` receives the text before it, upper-cased, with
// quoted characters blanked.
size_t findStatementColon(std::string_view line, std::string& upper);

}  // namespace zx
