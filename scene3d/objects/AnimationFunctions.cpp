// The animations of actors, as O3D_ functions.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void addAnimationFunctions(Runtime&) {}

}  // namespace zx
