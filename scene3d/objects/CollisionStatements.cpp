// Collision shapes of 3D objects and O3D_COLLISION.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void registerCollisionStatements(StatementTable&) {}

void addCollisionFunctions(Runtime&) {}

}  // namespace zx
