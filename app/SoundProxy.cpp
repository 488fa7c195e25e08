#include "app/SoundProxy.h"

#include "app/OnDemandFamilies.h"
#include "gui/media/MediaEngine.h"

namespace zx {

namespace {

class SoundProxy : public OnDemandFamilies {
public:
    const char* name() const override { return "sound-proxy"; }

protected:
    bool isOwnFamily(Family f) const override { return f == Family::Sound; }

    bool loadModules(std::vector<std::unique_ptr<Module>>& modules) override
    {
        const MediaEngine* media = mediaEngine();
        if (!media) return false;
        modules.push_back(media->makeSoundModule());
        return true;
    }
};

}  // namespace

std::unique_ptr<Module> makeSoundProxyModule() { return std::make_unique<SoundProxy>(); }

}  // namespace zx
