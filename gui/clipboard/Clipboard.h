#pragma once
// The clipboard family as a module: cut, copy and paste on a MEMO, and texts
// of the program in and out of the system's clipboard.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeClipboardModule();

}  // namespace zx
