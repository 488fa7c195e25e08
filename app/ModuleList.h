#pragma once
// The runtime's statement families.
namespace zx {

class GuiFrontend;
class Runtime;

// Installs every module on `rt`. Without a Qt front end (`gui` null) only the
// families that need no windows are installed.
void installModules(Runtime& rt, GuiFrontend* gui);

}  // namespace zx
