#pragma once
// ON_ERROR_GOTO, the message language, the trace and LABEL, as a module.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeErrorModule();

}  // namespace zx
