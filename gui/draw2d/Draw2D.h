#pragma once
// The 2D drawing family as a module: the 2D target, pens and fills, points,
// lines, polygons, rectangles, circles, floods, clearing, and copies between
// the target and IMAGE objects.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeDraw2DModule();

}  // namespace zx
