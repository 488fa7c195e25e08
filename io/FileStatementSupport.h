#pragma once
// Argument handling shared by the file statements.
#include <string>

#include "host/LineInfo.h"

namespace zx {

class Runtime;
struct VariableTarget;

// Evaluates the file number in argument `slot` and rounds it; reports error
// 55 and returns false when it is not a correct expression.
bool fileNumberArg(Runtime& rt, LineInfo& line, int slot, int& n);
// Evaluates a whole-number argument; reports error 29 on failure.
bool wholeArg(Runtime& rt, LineInfo& line, int slot, int& out);
// Evaluates a string argument; reports error 52 on failure.
bool textArg(Runtime& rt, LineInfo& line, int slot, std::string& out);

// Statements whose arguments the analyser upper-cased still need file names
// as written (Linux names are case-sensitive): puts argument `slot` back into
// its written case, once per line, before its first evaluation.
void keepWrittenFileName(LineInfo& line, int slot);

// The error number for a variable reference that did not resolve; `wrongKind`
// is the number for a reference that names a variable of the wrong shape.
int targetFailure(Runtime& rt, const VariableTarget& target, int wrongKind);

class FileFamily;

// The start of every open statement "OPEN n, name": the number (55, 78 when
// below 1), the bound raised to it, a free slot (122), the name (52) and a
// name not already open in the family (122). False after reporting.
bool claimFileSlot(Runtime& rt, LineInfo& line, FileFamily& family, int& n, std::string& name);

// Checks that n is in 1..bound of the family; reports error 78 otherwise.
bool checkRange(Runtime& rt, bool inRange);

}  // namespace zx
