// 3D_SKYBOX and the pictures of its faces.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void registerSkyBoxStatements(StatementTable&) {}

}  // namespace zx
