#pragma once
// The five structure checks made before a run: balanced blocks, partner lines.
#include <string>
#include <vector>

#include "host/BlockTables.h"

namespace zx {

// Runs the IF, FOR, WHILE, REPEAT and SELECT checks in this order, each only if
// the previous ones passed, filling `tables`. Returns 0 when all passed, or the
// structure error number (5 to 23) of the first failing test.
int runStructureChecks(const std::vector<std::string>& programLines, BlockTables& tables);

}  // namespace zx
