#pragma once
// The runtime's statement families.
#include <memory>
#include <vector>

namespace zx {

class GuiFrontend;
class Module;
class Runtime;

// The families that need neither windows nor Qt's application object:
// zoltravex itself holds them (app/GuiLibrary.h).
void installCoreModules(Runtime& rt);
// The others, in the order they are installed: outside programs and
// devices, and with a Qt front end (`gui` not null) the windows' families.
void makeApplicationModules(std::vector<std::unique_ptr<Module>>& modules, GuiFrontend* gui);
// Both, in that order.
void installModules(Runtime& rt, GuiFrontend* gui);

}  // namespace zx
