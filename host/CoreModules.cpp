#include "host/CoreModules.h"

#include "host/Runtime.h"

namespace zx {

namespace {

void doNothing(Runtime&, LineInfo&) {}

// A core family: its handlers only; its state belongs to the runtime itself.
template <void (*Register)(StatementTable&)>
class CoreModule : public Module {
public:
    explicit CoreModule(const char* name) : name_(name) {}
    const char* name() const override { return name_; }
    void addStatements(StatementTable& t) override { Register(t); }

private:
    const char* name_;
};

void registerControlStatements(StatementTable& t)
{
    // Comments and block ends that only mark places in the text.
    for (Stmt s : {Stmt::K_REM, Stmt::K_APOSTROPHE, Stmt::K_END_IF, Stmt::K_END_SELECT, Stmt::K_REPEAT})
        t.add(s, doNothing);
    registerControlFlowStatements(t);
}

}  // namespace

std::unique_ptr<Module> makeControlModule()
{
    return std::make_unique<CoreModule<registerControlStatements>>("control");
}

std::unique_ptr<Module> makeValueModule()
{
    return std::make_unique<CoreModule<registerValueStatements>>("values");
}

std::unique_ptr<Module> makePrintModule()
{
    return std::make_unique<CoreModule<registerPrintStatements>>("print");
}

}  // namespace zx
