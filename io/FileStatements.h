#pragma once
// The file subsystem's entry points: statement handlers (once per process)
// and, per runtime, its functions, system variables and reset at each run.

namespace zx {

class Runtime;

void registerTextFileStatements();
void registerBinaryFileStatements();
void registerFileSystemStatements();
// Registers all of the above once.
void registerFileStatements();

// FILE_EOF, FILEBIN_POS, FILEBIN_SIZE, FILE_EXISTS, DIR_EXISTS, the system
// variables DIR_CURRENT$, FILE_FIND_FIRST$, FILE_FIND_NEXT$, and the closing
// of files left open by the previous run or when the process ends.
void registerFileFunctions(Runtime& rt);

}  // namespace zx
