#pragma once
// The 3D family as a module: SCENE3D and its 3D target, the 3D object table
// with its primitives and models, the camera, the light and the axes.
#include <memory>

#include "host/Module.h"

namespace zx {

class GuiFrontend;

std::unique_ptr<Module> makeScene3DModule(GuiFrontend& frontend);

// The parts, each adding its own statement handlers.
void registerSceneStatements(StatementTable& t);
void registerCreationStatements(StatementTable& t);
void registerChainStatements(StatementTable& t);
void registerViewStatements(StatementTable& t);
// Text printed while a scene is the print target goes over that scene.
void connectScenePrinting(Runtime& rt, GuiFrontend& frontend);
// Whether a SCENE3D exists that draws nothing because this display has no
// OpenGL (Qt's offscreen platform).
bool scenesDrawnBlank(Runtime& rt);

}  // namespace zx
