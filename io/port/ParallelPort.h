#pragma once
// The parallel port family as a module: PARALLEL_ON, PARALLEL_OUT,
// PARALLEL_OFF and the function PARALLEL_INP, through a port library that
// exports Out32 and Inp32.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makePortModule();

}  // namespace zx
