#include "host/CoreStatements.h"

#include "host/Runtime.h"

namespace zx {

namespace {

void doNothing(Runtime&, LineInfo&) {}

}  // namespace

void registerCoreStatements()
{
    static const bool once = [] {
        // Comments and block ends that only mark places in the text.
        for (Stmt s : {Stmt::K_REM, Stmt::K_APOSTROPHE, Stmt::K_END_IF, Stmt::K_END_SELECT, Stmt::K_REPEAT})
            Runtime::registerHandler(s, doNothing);
        registerErrorStatements();
        registerControlFlowStatements();
        registerValueStatements();
        registerPrintStatements();
        registerFileStatements();
        return true;
    }();
    (void)once;
}

}  // namespace zx
