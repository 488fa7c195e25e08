#pragma once
// The launch family as a module: EXECUTE starts a program or opens a
// document and goes on; EXECUTE_WAIT waits for the program to end.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeLaunchModule();

}  // namespace zx
