/*
 * Owns the variable store, the evaluator, the scheduler and the installed modules, and drives a
 * run. loadSource takes the text; runProgram then strips comments, splits each source line into
 * statements (rewriting one-line IFs), resets all per-run state, checks the block structure and
 * enters runLoop. runLoop follows the scheduler's line number, preparing each distinct statement
 * text once into a cached LineInfo whose handler it calls. Errors either jump to the trap handler
 * line or are shown or sent to the editor and stop the run. System variables are answered by the
 * host first, then by each module in installation order.
 */
#include "host/Runtime.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "host/ErrorMessages.h"
#include "host/Frontend.h"
#include "host/HostFunctions.h"
#include "host/StructureChecks.h"
#include "host/Text.h"
#include "values/Evaluator.h"
#include "values/VariableStore.h"

namespace zx {

size_t Runtime::newExtensionId()
{
    // One counter for the whole process, atomic so that each call gets a distinct id even across
    // threads; the first id is 0.
    static std::atomic<size_t> next{0};
    return next++;
}

Runtime::Runtime(Frontend& fe)
    : frontend(fe), store_(std::make_unique<VariableStore>()),
      evaluator_(std::make_unique<Evaluator>(*store_, *this))
{
    // The store and the frontend are linked back to this runtime before the host functions are
    // registered.
    store_->attachHost(this);
    frontend.attach(scheduler_);
    registerHostFunctions(*this);
}

Runtime::~Runtime() = default;

void Runtime::install(std::unique_ptr<Module> module)
{
    // Statements go into the table before functions are added; the module is then kept so it can
    // be reset, ended and asked for system variables.
    module->addStatements(statements_);
    module->addFunctions(*this);
    modules_.push_back(std::move(module));
}

// ---- program sources -------------------------------------------------------

void Runtime::loadSource(std::string_view text)
{
    // The statement lines and their numbers are cleared so they are rebuilt from the new source at
    // the next run.
    sourceLines = splitSourceText(text);
    programLines.clear();
    lineNumbers.clear();
}

// A line starting with the marker is emptied, not removed, so later lines keep their numbers.
// Otherwise the marker is looked for in an upper-case copy with quoted characters blanked, and the
// line is cut only when blanks and then a ':' come before it. Example: "A = 1 : REM x" finds the
// marker at 8, backs over the blank to 7, sees ':' at 6 and keeps "A = 1 ".
void stripComments(std::vector<std::string>& sourceLines, std::string_view marker)
{
    for (std::string& source : sourceLines) {
        std::string text = trimLeft(source);
        std::string upper = toUpperAscii(text);
        if (startsWith(upper, marker)) {
            source.clear();
            continue;
        }
        if (upper.find(marker) == std::string::npos) continue;
        bool quoted = false;
        for (char& c : upper) {
            if (c == '"') quoted = !quoted;
            else if (quoted) c = ' ';
        }
        size_t p = upper.find(marker);
        if (p == std::string::npos || p == 0) continue;
        size_t k = p;
        while (k > 0 && upper[k - 1] == ' ') --k;
        // text and upper have the same length, so positions found in upper cut text in the same
        // place.
        if (k > 0 && upper[k - 1] == ':') source = text.substr(0, k - 1);
    }
}

// Returns the index of the first ':' outside quotes, and leaves in `upper` the upper-cased text
// before it with quoted characters blanked. The last character is never examined, so a line ending
// in ':', such as the label "MAIN:", gives npos.
size_t findStatementColon(std::string_view line, std::string& upper)
{
    upper.clear();
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '"') quoted = !quoted;
        else if (quoted) c = ' ';
        else if (c == ':') return i;
        upper.push_back(c);
    }
    return std::string_view::npos;
}

void appendStatements(std::string_view line, std::vector<std::string>& statements)
{
    // Pieces are cut off a view of the line, so that each keeps only its own
    // characters and no copy of what follows it.
    std::string upper;  // scratch of findStatementColon
    std::string owned;  // the rest of the line rewritten after a one-line IF
    std::string_view text = line;
    while (!text.empty()) {
        text = trimView(text);
        size_t colon = findStatementColon(text, upper);
        // A "REM " before the colon makes the rest of the line one statement, so colons in the
        // remark do not split it.
        if (colon != std::string_view::npos && upper.find("REM ") != std::string::npos)
            colon = std::string_view::npos;
        if (colon == std::string_view::npos) {
            statements.emplace_back(text);
            return;
        }
        // " THEN " is looked for only in the text before the first colon.
        size_t then = upper.find(" THEN ");
        if (then == std::string::npos) {
            statements.emplace_back(trimView(text.substr(0, colon)));
            text.remove_prefix(colon + 1);
            continue;
        }
        // One-line IF with several statements: IF ...: a: b: END_IF.
        statements.emplace_back(trimView(text.substr(0, then + 1)));
        std::string rest(text.substr(then + 5));
        rest += ":END_IF";
        // rest is copied out of `text` before `owned` is replaced, since `text` may already view
        // `owned`.
        owned = std::move(rest);
        text = owned;
    }
}

void Runtime::buildProgramLines()
{
    programLines.clear();
    lineNumbers.clear();
    // lineNumbers runs parallel to programLines: resize fills only the entries added for this
    // source line, each with its 1-based number; a source line that splits into three statements
    // gives three entries holding the same number.
    for (size_t i = 0; i < sourceLines.size(); ++i) {
        appendStatements(sourceLines[i], programLines);
        lineNumbers.resize(programLines.size(), static_cast<int>(i) + 1);
    }
}

// ---- run driver --------------------------------------------------------------

void Runtime::Init_Analyseur_De_Ligne()
{
    for (auto& module : modules_) module->resetForRun(*this);
    scheduler_.startRun();
    lineCache_.clear();
    // One empty slot per program line; runLoop fills each slot the first time that line runs.
    programLineInfo_.assign(programLines.size(), nullptr);
    current = nullptr;
    store_->resetForRun();
    evaluator_->resetForRun();
    labels.clear();
    gosubStack.clear();
    frontend.resetMainWindow();
    errors.resetForRun();
    input = InputOptions();
    messageText.clear();
    trace.close();
    hadUntrappedError = false;
}

void Runtime::endProcess(int exitCode)
{
    for (auto& module : modules_) module->endProcess(*this);
    trace.close();
    frontend.terminate(exitCode);
}

void Runtime::runProgram()
{
    frontend.showMainWindow();
    // "REM " comments are removed before "' " ones, and both before the source is split into
    // statements.
    stripComments(sourceLines, "REM ");
    stripComments(sourceLines, "' ");
    buildProgramLines();
    Init_Analyseur_De_Ligne();
    findFirstData(data, programLines);
    if (int error = runStructureChecks(programLines, blocks)) {
        reportStructureError(error);
    } else {
        lastLine = static_cast<int>(programLines.size()) - 1;
        // An empty program leaves lastLine at -1, and nothing runs.
        if (lastLine >= 0) {
            scheduler_.jumpTo(0);
            current = nullptr;
            runLoop();
        }
    }
    scheduler_.endRun();
}

LineInfo* Runtime::lineInfoFor(std::string_view text)
{
    // Lines are cached by their text, so identical statements share one LineInfo and its parsed
    // data; the pointer stays valid as the map grows because each LineInfo is held by its own
    // unique_ptr.
    std::string key(text);
    auto it = lineCache_.find(key);
    if (it != lineCache_.end()) return it->second.get();
    auto info = std::make_unique<LineInfo>();
    info->written = key;
    prepareLine(*info);
    LineInfo* raw = info.get();
    lineCache_.emplace(std::move(key), std::move(info));
    return raw;
}

void Runtime::runLoop()
{
    // A handler run from the text after a THEN runs its own one-line IFs whole.
    const bool outerTextAfterThen = std::exchange(inTextAfterThen, false);
    Scheduler& s = scheduler_;
    // Lines until the next look at the clock, counted in a register.
    uint32_t linesToClockCheck = 4096;
    for (;;) {
        const int at = s.line();
        // One comparison: a negative line is a very large unsigned one.
        if (static_cast<unsigned>(at) >= static_cast<unsigned>(lastLine + 1)) break;
        // `current` is null here: every turn and every entry ends with that.
        LineInfo*& slot = programLineInfo_[static_cast<size_t>(at)];
        if (!slot) [[unlikely]] slot = lineInfoFor(programLines[static_cast<size_t>(at)]);
        LineInfo* const line = slot;
        current = line;
        // Only empty lines have no handler.
        if (line->handler) {
            if (trace.isOn()) [[unlikely]] trace.writeLine(currentSourceLine());
            line->handler(*this, *line);
            if (s.stopped()) break;
        }
        s.nextLine();
        current = nullptr;
        // Every 4096 lines windows get a chance to repaint; keepWindowsAlive itself does nothing
        // unless 50 ms have passed since the last repaint.
        if (--linesToClockCheck == 0) [[unlikely]] {
            linesToClockCheck = 4096;
            keepWindowsAlive();
            // FORM0 may have been closed meanwhile.
            if (s.stopped()) break;
        }
    }
    current = nullptr;
    inTextAfterThen = outerTextAfterThen;
    if (trace.isOn()) {
        trace.write("*** TRACE OFF ***");
        trace.close();
    }
}

int Runtime::currentSourceLine() const
{
    const int at = scheduler_.line();
    // 0 stands for no line, when the scheduler is outside the program.
    if (at < 0 || static_cast<size_t>(at) >= lineNumbers.size()) return 0;
    return lineNumbers[static_cast<size_t>(at)];
}

void Runtime::letMessagesThroughOnTime()
{
    pumpCallsSinceClockCheck_ = 0;
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    // Messages are let through at most once every 2 ms; the call counter is reset even when this
    // call is skipped.
    if (now - lastPumpNs_ < 2'000'000) return;
    lastPumpNs_ = now;
    frontend.letMessagesThrough();
}

void Runtime::keepWindowsAlive()
{
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - lastRepaintNs_ < 50'000'000) return;
    lastRepaintNs_ = now;
    // The repaint is bracketed by defer and undefer on the scheduler, as the pause below is.
    scheduler_.defer();
    frontend.letRepaintsThrough();
    scheduler_.undefer();
}

void Runtime::pause(int ms)
{
    if (scheduler_.waitsInterrupted()) return;
    scheduler_.defer();
    frontend.pause(ms);
    scheduler_.undefer();
}

void Runtime::letAllMessagesThrough()
{
    // Lets messages through at once and restarts the 2 ms window of letMessagesThroughOnTime.
    lastPumpNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    frontend.letMessagesThrough();
}

// ---- recognition and execution ---------------------------------------------------

namespace {

// What runs for lines that are not a statement with a handler.
void missingParameter(Runtime& rt, LineInfo&) { rt.reportError(errors::ParameterCountError); }
void illegalInstruction(Runtime& rt, LineInfo&) { rt.reportError(errors::IllegalInstruction); }

// A label line does nothing once its name is declared.
void labelLine(Runtime& rt, LineInfo& line)
{
    // The label's name is the upper-case line without its final ':'.
    if (!rt.labels.Controle_Label(std::string_view(line.upper).substr(0, line.upper.size() - 1)))
        rt.reportError(errors::IllegalInstruction);
}

}  // namespace

void reportStatementNotAvailable(Runtime& rt, LineInfo& line)
{
    std::string extra = " : ";
    extra += keywordName(line.stmt);
    // Language 2 gets the French wording; every other language gets the English one.
    extra += rt.messageLanguage() == 2 ? " Pas Encore Disponible" : " Not Available Yet";
    rt.reportError(errors::IllegalInstruction, extra);
}

// Lines are classified in this order: empty, keyword, any '=' (an assignment), a ':' at the end of
// at least two characters (a label), else illegal. For a keyword, its `written` flag chooses the
// line as written over the upper-case copy for the arguments; `blank` is found in the upper copy
// and used on either, as both have the same length.
void Runtime::prepareLine(LineInfo& info)
{
    info.upper = toUpperAscii(info.written);
    const std::string& upper = info.upper;
    if (upper.empty()) {
        info.kind = LineKind::Empty;
        return;
    }
    if (const Keyword* k = recognizeKeyword(upper)) {
        info.kind = LineKind::Statement;
        info.keyword = k;
        info.stmt = k->stmt;
        const std::string& source = k->written ? info.written : info.upper;
        size_t blank = upper.find(' ');
        std::string_view rest = blank == std::string::npos ? std::string_view()
                                                           : std::string_view(source).substr(blank + 1);
        switch (k->mode) {
        case ArgMode::None:
        case ArgMode::Own:
            break;
        case ArgMode::One:
            info.args[0] = trim(rest);
            break;
        default:
            // Modes past One ask Separe_Expression for (mode - 1) arguments; a count that does not
            // match makes the line report a parameter count error whenever it runs.
            info.paramError = !Separe_Expression(rest, static_cast<int>(k->mode) - 1, info.args);
            break;
        }
        StatementHandler h = handlerFor(k->stmt);
        // A keyword without a handler still runs, reporting that the statement is not available.
        info.handler = info.paramError ? missingParameter : h ? h : reportStatementNotAvailable;
        return;
    }
    if (upper.find('=') != std::string::npos) {
        info.kind = LineKind::Assignment;
        StatementHandler h = handlerFor(Stmt::None);
        info.handler = h ? h : illegalInstruction;
    } else if (upper.size() >= 2 && upper.back() == ':') {
        info.kind = LineKind::LabelLine;
        info.handler = labelLine;
    } else {
        info.kind = LineKind::Illegal;
        info.handler = illegalInstruction;
    }
}

void Runtime::Analyse_Ligne_Du_Source()
{
    // Requires `current` to be set; an empty line has no handler and does nothing.
    if (current->handler) current->handler(*this, *current);
}

bool Runtime::stringArg(LineInfo& line, int slot, std::string& out, int error)
{
    if (stringArg(line, slot, out)) return true;
    reportError(error);
    return false;
}

const std::string& Runtime::errorDetail() const { return evaluator_->errorDetail(); }

// ---- errors ------------------------------------------------------------------------

std::string Runtime::errorText(int n) const
{
    const char* text = errorMessage(n, errors.messageLanguage);
    std::string s = text ? text : "";
    if (errorTakesDetail(n)) s += errorDetail();
    return s;
}

bool Runtime::reportError(int n, std::string_view extra)
{
    // EmptyMessage clears the message; a number without a message text keeps the previous one.
    if (n == errors::EmptyMessage) errors.errorMessage.clear();
    else if (errorMessage(n, errors.messageLanguage)) errors.errorMessage = errorText(n) + std::string(extra);
    if (trace.isOn())
        trace.write("*** ERROR n\xb0" + std::to_string(n) + ": " + errors.errorMessage);
    const int line = currentSourceLine();
    // With a trap set, the number and the line are recorded and the run jumps to the handler line;
    // false means the error was trapped.
    if (errors.errorTrapOn) {
        errors.errorNumber = n;
        errors.errorLineText = std::to_string(line);
        scheduler_.jumpTo(errors.errorHandlerLine);
        return false;
    }
    if (trace.isOn()) {
        trace.write("*** ERROR TRACE OFF ***");
        trace.close();
    }
    showOrSendError("(" + std::to_string(n) + ") " + errors.errorMessage, line);
    scheduler_.stop();
    hadUntrappedError = true;
    return true;
}

bool Runtime::reportStructureError(int n)
{
    // Only numbers 2 to 23 take their text; any other number clears the message.
    const char* text = n >= 2 && n <= 23 ? errorMessage(n, errors.messageLanguage) : "";
    if (text) errors.errorMessage = text;
    if (errors.errorTrapOn) {
        errors.errorNumber = n;
        // Structure errors belong to no line, so the error line reads -1.
        errors.errorLineText = "-1";
        scheduler_.jumpTo(errors.errorHandlerLine);
        return false;
    }
    showOrSendError("(" + std::to_string(n) + ") " + errors.errorMessage, -1);
    scheduler_.stop();
    hadUntrappedError = true;
    return true;
}

void Runtime::showOrSendError(const std::string& text, int line)
{
    if (standAlone) {
        frontend.showErrorBox(line == -1 ? text : text + ". Line : " + std::to_string(line));
    } else {
        // The editor receives "line/text", with -1 as the line for structure errors.
        Send_To_Editor(std::to_string(line) + "/" + text);
    }
}

// ---- system variables owned by the host ----------------------------------------------

bool Runtime::systemNumber(SystemVariable v, double& out)
{
    switch (v) {
    case SystemVariable::PARAM_NUMBER:
        // The count leaves out the first argument; with no arguments at all it is 0.
        out = programArguments.empty() ? 0 : static_cast<double>(programArguments.size() - 1);
        return true;
    case SystemVariable::ERROR_NUMBER:
        out = errors.errorNumber;
        return true;
    case SystemVariable::ERROR_LINE:
        // The line is kept as text, so a structure error gives -1 here.
        out = std::atof(errors.errorLineText.c_str());
        return true;
    case SystemVariable::NUMBER_CURRENT_LINE:
        out = currentSourceLine();
        return true;
    default:
        break;
    }
    for (auto& module : modules_)
        if (module->systemNumber(*this, v, out)) return true;
    return false;
}

bool Runtime::systemString(SystemVariable v, std::string& out)
{
    switch (v) {
    case SystemVariable::ERROR_TYPE_S:
        out = errors.errorMessage;
        return true;
    case SystemVariable::TIME_S:
        out = currentTimeText();
        return true;
    case SystemVariable::DATE_S:
        out = currentDateText();
        return true;
    case SystemVariable::MESSAGE_TEXT_S:
        out = messageText;
        return true;
    default:
        break;
    }
    for (auto& module : modules_)
        if (module->systemString(*this, v, out)) return true;
    // Until the clipboard is built, reading it fails like an unbuilt function.
    if (v == SystemVariable::CLIPBOARD_STRING_PASTE_S) evaluator_->setNotAvailableDetail("CLIPBOARD_STRING_PASTE$");
    return false;
}

}  // namespace zx
