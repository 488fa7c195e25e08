#pragma once
// The 3D object commands as a module: moving, turning and scaling objects,
// their colours and textures, actors' animations, 3D text, the sky box, fog
// and collisions. Each part registers its own statements and functions.
#include <memory>

#include "host/Module.h"

namespace zx {

class GuiFrontend;

std::unique_ptr<Module> makeObject3DModule(GuiFrontend& frontend);

// Position, rotation, scale, 3D_MOVE, 3D_POINT_OBJECT, 3D_SHOW, 3D_HIDE and
// the O3D_ functions that read them back.
void registerTransformStatements(StatementTable& t);
void addTransformFunctions(Runtime& rt);
// Colour, transparency, line width, tiling and textures.
void registerAppearanceStatements(StatementTable& t);
// The collision shapes and O3D_COLLISION.
void registerCollisionStatements(StatementTable& t);
void addCollisionFunctions(Runtime& rt);
// The O3D_ functions of actors' animations.
void addAnimationFunctions(Runtime& rt);
// 3D_TEXT and 3D_TEXT_CHANGE.
void register3DTextStatements(StatementTable& t);
// 3D_SKYBOX and the pictures of its faces.
void registerSkyBoxStatements(StatementTable& t);
// FOG_ON, FOG_OFF, FOG_COLOR and the fog's distances.
void registerFogStatements(StatementTable& t);

}  // namespace zx
