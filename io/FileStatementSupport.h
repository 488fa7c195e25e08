#pragma once
// Argument handling shared by the file statements.
#include <cstdio>
#include <string>

#include "host/LineInfo.h"

namespace zx {

class Runtime;
struct VariableTarget;

// A file number rounded to a whole number; 0 (out of range) beyond 32 bits.
int fileNumberOf(double v);
// Evaluates the file number in argument `slot` and rounds it; reports error
// 55 and returns false when it is not a correct expression.
bool fileNumberArg(Runtime& rt, LineInfo& line, int slot, int& n);
// Evaluates a whole-number argument; reports error 29 on failure.
bool wholeArg(Runtime& rt, LineInfo& line, int slot, int& out);
// Evaluates a string argument; reports error 52 on failure.
bool textArg(Runtime& rt, LineInfo& line, int slot, std::string& out);

// Statements whose arguments the analyser upper-cased still need file names
// (Linux names are case-sensitive) and written text as the program wrote
// them: puts argument `slot` back into its written case, once per line,
// before its first evaluation.
void keepWrittenArgument(LineInfo& line, int slot);

// The error number for a variable reference that did not resolve; `wrongKind`
// is the number for a reference that names a variable of the wrong shape.
int targetFailure(Runtime& rt, const VariableTarget& target, int wrongKind);

class FileFamily;

// The start of every open statement "OPEN n, name": the number (55, 78 when
// below 1), the bound raised to it, a free slot (122), the name (52) and a
// name not already open in the family (122). False after reporting.
bool claimFileSlot(Runtime& rt, LineInfo& line, FileFamily& family, int& n, std::string& name);

// FILE_CLOSE / FILEBIN_CLOSE n: number (55), range (78), slot in use (108),
// then the close (105 when it fails).
void closeFileStatement(Runtime& rt, LineInfo& line, FileFamily& family);

// Opens a file as fopen does, refusing directories; null when it fails.
std::FILE* openFileStream(const std::string& name, const char* mode);

// Ends a writing statement: flushes `file`; error 105 when that fails or
// `written` is false (the write itself fell short).
bool flushAfterWriting(Runtime& rt, std::FILE* file, bool written);

// Checks that n is in 1..bound of the family; reports error 78 otherwise.
bool checkRange(Runtime& rt, bool inRange);

}  // namespace zx
