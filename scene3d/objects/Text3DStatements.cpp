// 3D_TEXT and 3D_TEXT_CHANGE.
// Not written yet: the statements below have no handlers, so a program
// using them is told they are not available.
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

void register3DTextStatements(StatementTable&) {}

}  // namespace zx
