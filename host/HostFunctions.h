#pragma once
// Functions and system variables that the host itself answers.
#include <string>

namespace zx {

class Runtime;

// Defines PARAM_VALUE$, LABEL and the message and input dialog functions.
void registerHostFunctions(Runtime& rt);
// TIME$ and DATE$: the time in the system's long time format without the
// time zone, and the date in its short date format. The trace uses them too.
std::string currentTimeText();
std::string currentDateText();

}  // namespace zx
