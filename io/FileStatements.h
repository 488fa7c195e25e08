#pragma once
// The file family as a module: text and binary files and directories, their
// functions (FILE_EOF, FILEBIN_POS, FILEBIN_SIZE, FILE_EXISTS, DIR_EXISTS),
// the system variables DIR_CURRENT$, FILE_FIND_FIRST$, FILE_FIND_NEXT$, and
// the closing of files left open by the previous run or when the process ends.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeFileModule();

void registerTextFileStatements(StatementTable& t);
void registerBinaryFileStatements(StatementTable& t);
void registerFileSystemStatements(StatementTable& t);

}  // namespace zx
