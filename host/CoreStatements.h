#pragma once
// Registration of the statement handlers that live in the interpreter core.

namespace zx {

void registerErrorStatements();
void registerControlFlowStatements();
void registerValueStatements();
void registerPrintStatements();
void registerFileStatements();  // io/FileStatements.h
// Registers all of the above once.
void registerCoreStatements();

}  // namespace zx
