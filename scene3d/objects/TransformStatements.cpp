// Position, rotation and scale of 3D objects; 3D_MOVE, 3D_POINT_OBJECT, 3D_SHOW, 3D_HIDE.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void registerTransformStatements(StatementTable&) {}

void addTransformFunctions(Runtime&) {}

}  // namespace zx
