// The error family as a module: ON_ERROR_GOTO, OFF_ERROR_GOTO,
// ERROR_ENGLISH, ERROR_FRENCH, TRACE_ON, TRACE_OFF and LABEL. The trap, the
// message language and the trace themselves belong to the runtime.
#include "host/errors/ErrorModule.h"

#include "host/Runtime.h"

namespace zx {

namespace {

void onErrorGoto(Runtime& rt, LineInfo& line)
{
    int target;
    // The label is read from character 14 of the upper-cased line onward. An unknown label reports
    // an error and leaves the earlier trap and handler as they were.
    if (!rt.labels.Is_Label(std::string_view(line.upper).substr(14), target)) {
        rt.reportError(errors::NotALegalLabel);
        return;
    }
    rt.errors.errorTrapOn = true;
    rt.errors.errorHandlerLine = target;
}

// Besides disarming the trap, this clears the number, message and line text of the last error.
void offErrorGoto(Runtime& rt, LineInfo&)
{
    rt.errors.errorTrapOn = false;
    rt.errors.errorNumber = 0;
    rt.errors.errorHandlerLine = 0;
    rt.errors.errorMessage.clear();
    rt.errors.errorLineText.clear();
}

void errorEnglish(Runtime& rt, LineInfo&) { rt.errors.messageLanguage = 1; }
void errorFrench(Runtime& rt, LineInfo&) { rt.errors.messageLanguage = 2; }

void traceOn(Runtime& rt, LineInfo& line)
{
    std::string path;
    // The path expression is evaluated before the running check, so a bad expression reports its
    // own error first.
    if (!rt.stringArg(line, 0, path, errors::NotCorrectStringExpression)) return;
    if (rt.trace.isOn()) {
        rt.reportError(errors::TraceAlreadyRunning);
        return;
    }
    if (!rt.trace.open(path)) {
        rt.reportError(errors::CannotSaveFile);
        return;
    }
    // The first record marks the start of the trace; the last record written in traceOff marks its
    // end before the file is closed.
    rt.trace.write("*** TRACE ON ***");
}

void traceOff(Runtime& rt, LineInfo&)
{
    if (!rt.trace.isOn()) {
        rt.reportError(errors::TraceNotRunning);
        return;
    }
    rt.trace.write("*** TRACE OFF ***");
    rt.trace.close();
}

void label(Runtime& rt, LineInfo& line)
{
    // Names are taken one at a time from a copy of the list. Names inserted before a failing one
    // stay defined.
    std::string list = line.args[0], name;
    while (Extrait_Gauche_LABEL(list, name)) {
        int existing;
        if (rt.labels.Is_Label(name, existing)) {
            rt.reportError(errors::LabelDefinedTwice);
            return;
        }
        // A name with bad syntax is treated like one missing from the source.
        int found = Syntaxe_Label(name) ? Cherche_Label_Dans_Source(rt.programLines, name) : -1;
        if (found < 0) {
            rt.reportError(errors::LabelNotDefined);
            return;
        }
        rt.labels.Insere_Label(name, found);
    }
}

// Registers the module under the name "errors", with its seven statements.
class ErrorModule : public Module {
public:
    const char* name() const override { return "errors"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_ON_ERROR_GOTO, onErrorGoto);
        t.add(Stmt::K_OFF_ERROR_GOTO, offErrorGoto);
        t.add(Stmt::K_ERROR_ENGLISH, errorEnglish);
        t.add(Stmt::K_ERROR_FRENCH, errorFrench);
        t.add(Stmt::K_TRACE_ON, traceOn);
        t.add(Stmt::K_TRACE_OFF, traceOff);
        t.add(Stmt::K_LABEL, label);
    }
};

}  // namespace

std::unique_ptr<Module> makeErrorModule() { return std::make_unique<ErrorModule>(); }

}  // namespace zx
