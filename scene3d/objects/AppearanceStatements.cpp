// Colour, transparency, line width, tiling and textures of 3D objects.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void registerAppearanceStatements(StatementTable&) {}

}  // namespace zx
