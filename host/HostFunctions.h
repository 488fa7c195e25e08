#pragma once
// Functions and system variables that the host itself answers.
#include <string>

namespace zx {

class Runtime;

// Defines PARAM_VALUE$, LABEL and the message and input dialog functions.
void registerHostFunctions(Runtime& rt);
// TIME$ and DATE$: the time and date in the system's long time and short date formats.
std::string currentTimeText();
std::string currentDateText();

}  // namespace zx
