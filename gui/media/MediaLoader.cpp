// The runtime's side of the media library: the engine linked in, or loaded
// the first time it is asked for.
#include "gui/media/MediaEngine.h"
#include "host/PluginLibrary.h"

// Defined when the media code is linked into the program itself (tests).
extern "C" const zx::MediaEngine* zoltravexMedia() __attribute__((weak));

namespace zx {

const MediaEngine* mediaEngine()
{
    static const MediaEngine* const engine = []() -> const MediaEngine* {
        if (zoltravexMedia) return zoltravexMedia();
        static constexpr PluginLibrary kMediaPlugin{kMediaLibrary, "ZOLTRAVEX_MEDIA_LIBRARY", kMediaEntry,
                                                   "the media library", "sounds and movies do not play"};
        using Entry = const MediaEngine* (*)();
        const auto entry = reinterpret_cast<Entry>(loadPluginEntry(kMediaPlugin));
        return entry ? entry() : nullptr;
    }();
    return engine;
}

}  // namespace zx
