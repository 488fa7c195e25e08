#pragma once
// The stand-in of every family that zoltravex does not hold itself (the
// windows' families, outside programs and devices): their statements,
// functions and system variables load libzoltravex-gui.so first
// (app/GuiLibrary.h), then run as if it had always been there.
#include <memory>

#include "host/Module.h"

namespace zx {

class LazyGuiFrontend;

// Installed after the families zoltravex holds (app/ModuleList.h).
std::unique_ptr<Module> makeGuiProxyModule(LazyGuiFrontend& frontend);
// Loads the windows' families at once (a run whose windows show from the start).
bool loadGuiFamilies(Module& proxy);

}  // namespace zx
