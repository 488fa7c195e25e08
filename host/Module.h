#pragma once
// How a statement family plugs into the runtime. A module declares the
// handlers of its keywords, its functions and the system variables it
// answers, and puts its state back as at the start of a program before every
// run; the state itself lives in Runtime::extension<T>(). The modules of the
// runtime are named in one list, app/ModuleList.cpp.
#include <array>
#include <cstddef>
#include <string>

#include "host/Statements.h"
#include "values/EvalHost.h"

namespace zx {

class Runtime;
struct LineInfo;

using StatementHandler = void (*)(Runtime&, LineInfo&);

// The statement handlers of one runtime, by statement code. A code without a
// handler belongs to a family that is not built yet.
class StatementTable {
public:
    void add(Stmt stmt, StatementHandler handler) { handlers_[slot(stmt)] = handler; }
    StatementHandler find(Stmt stmt) const { return handlers_[slot(stmt)]; }

private:
    static size_t slot(Stmt stmt) { return static_cast<size_t>(stmt); }
    std::array<StatementHandler, kStatementCount> handlers_{};
};

class Module {
public:
    virtual ~Module() = default;
    virtual const char* name() const = 0;
    // The handlers of the family's keywords.
    virtual void addStatements(StatementTable&) {}
    // Functions, defined on the runtime's evaluator.
    virtual void addFunctions(Runtime&) {}
    // The system variables the module answers; false for any other.
    virtual bool systemNumber(Runtime&, SystemVariable, double&) { return false; }
    virtual bool systemString(Runtime&, SystemVariable, std::string&) { return false; }
    // Before every run.
    virtual void resetForRun(Runtime&) {}
    // The process ends: what the module holds is closed (files are flushed).
    virtual void endProcess(Runtime&) {}
};

}  // namespace zx
