#pragma once
// The sound family before the media library is loaded: PLAY, PLAY_WAIT and
// BEEP load libzoltravex-media.so the first time they run (as making a SOUND
// or MOVIE object does), then go on as if it had always been there.
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeSoundProxyModule();

}  // namespace zx
