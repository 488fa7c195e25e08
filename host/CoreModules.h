#pragma once
// The statement families of the interpreter core, each a module.
#include <memory>

#include "host/Module.h"

namespace zx {

// GOTO, GOSUB, loops, IF, SELECT, WAIT, END ... and the lines that only mark
// places (comments, END_IF, END_SELECT, REPEAT).
std::unique_ptr<Module> makeControlModule();
// Assignment, DIM, DATA, READ, RESTORE.
std::unique_ptr<Module> makeValueModule();
// PRINT and INPUT with their options.
std::unique_ptr<Module> makePrintModule();

// The handlers of each family, by file.
void registerControlFlowStatements(StatementTable& t);
void registerValueStatements(StatementTable& t);
void registerPrintStatements(StatementTable& t);

}  // namespace zx
