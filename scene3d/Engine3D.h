#pragma once
// The 3D engine as the runtime sees it. OpenSceneGraph and Qt's OpenGL
// widgets are heavy to load, so the 3D families are built as a library of
// their own, libzoltravex-3d.so, which zoltravex loads the first time a
// program uses 3D and asks for what it offers through one entry point.
#include <memory>

#include "host/Module.h"

namespace zx {

class GuiFrontend;
class Runtime;

struct Engine3D {
    // The two 3D families, installed in this order.
    std::unique_ptr<Module> (*makeSceneModule)(GuiFrontend&);
    std::unique_ptr<Module> (*makeObjectModule)(GuiFrontend&);
    // Whether a SCENE3D exists that draws nothing because this display has no OpenGL.
    bool (*scenesDrawnBlank)(Runtime&);
};

inline constexpr const char* kEngine3DLibrary = "libzoltravex-3d.so";
inline constexpr const char* kEngine3DEntry = "zoltravexEngine3D";

}  // namespace zx

// The entry point, looked up by its name kEngine3DEntry.
extern "C" const zx::Engine3D* zoltravexEngine3D();
