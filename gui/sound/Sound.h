#pragma once
// The sound family as a module: PLAY and PLAY_WAIT play the media of SOUND
// and MOVIE objects, BEEP sounds a short tone.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeSoundModule();

}  // namespace zx
