#pragma once
// The 3D families before the 3D engine is loaded: every keyword of the Scene3D
// and Object3D families and every O3D_ function loads libzoltravex-3d.so the
// first time it runs, then goes on as if the engine had always been there.
// Programs that never use 3D never load it.
#include <memory>

#include "host/Module.h"

namespace zx {

class GuiFrontend;
class Runtime;

std::unique_ptr<Module> makeEngine3DProxyModule(GuiFrontend& frontend);

// Whether a SCENE3D exists that draws nothing because this display has no
// OpenGL; false without asking when the engine was never loaded.
bool loadedScenesDrawnBlank(Runtime& rt);

}  // namespace zx
