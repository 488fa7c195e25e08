#pragma once
// The sprite family as a module: SCENE2D, the sprite table and the SPRITE
// statements and functions, and NUMBER_SPRITES.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeSpriteModule();

}  // namespace zx
