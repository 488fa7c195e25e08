#pragma once
// The user library family as a module: DLL_ON, DLL_OFF and the functions
// DLL_CALL0 to DLL_CALL6, which call the exports of one shared object.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeUserLibraryModule();

}  // namespace zx
