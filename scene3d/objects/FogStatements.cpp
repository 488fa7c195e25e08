// FOG_ON, FOG_OFF, FOG_COLOR, FOG_DISTANCE_MIN and FOG_DISTANCE_MAX.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void registerFogStatements(StatementTable&) {}

}  // namespace zx
