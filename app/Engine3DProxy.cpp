/*
 * Puts off loading the 3D engine library until a Scene3D or Object3D keyword or an O3D_ function
 * first runs. It does this through OnDemandFamilies's hooks: isOwnFamily and isOwnFunction pick
 * what the proxy stands in for, and loadModules supplies the engine's two modules. When its
 * functions are added, the proxy records itself in the runtime's ProxyOfRuntime extension, so
 * loadedScenesDrawnBlank can find it later.
 */
#include "app/Engine3DProxy.h"

#include "app/OnDemandFamilies.h"
#include "host/PluginLibrary.h"
#include "host/Runtime.h"
#include "scene3d/Engine3D.h"

namespace zx {

namespace {

constexpr PluginLibrary kEngine3DPlugin{kEngine3DLibrary, "ZOLTRAVEX_3D_LIBRARY", kEngine3DEntry, "the 3D engine",
                                         "3D statements are not available"};

// Loads the engine once per process; null when it is missing or does not load.
const Engine3D* loadEngine3D()
{
    // The lambda runs once, and its result is kept, null included, so a failed load is not
    // retried.
    static const Engine3D* const engine = []() -> const Engine3D* {
        using Entry = const Engine3D* (*)();
        const auto entry = reinterpret_cast<Entry>(loadPluginEntry(kEngine3DPlugin));
        return entry ? entry() : nullptr;
    }();
    return engine;
}

class Engine3DProxy;

// How the run's end finds the proxy of its runtime.
struct ProxyOfRuntime : RuntimeExtension {
    explicit ProxyOfRuntime(Runtime&) {}
    Engine3DProxy* proxy = nullptr;
};

class Engine3DProxy : public OnDemandFamilies {
public:
    explicit Engine3DProxy(GuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "scene3d-proxy"; }

    void addFunctions(Runtime& rt) override
    {
        OnDemandFamilies::addFunctions(rt);
        // Records the proxy so that loadedScenesDrawnBlank can reach it through the runtime.
        rt.extension<ProxyOfRuntime>().proxy = this;
    }

    const Engine3D* engine() const { return engine_; }

protected:
    bool isOwnFamily(Family f) const override { return f == Family::Scene3D || f == Family::Object3D; }
    bool isOwnFunction(std::string_view name) const override { return name.starts_with("O3D_"); }

    bool loadModules(std::vector<std::unique_ptr<Module>>& modules) override
    {
        const Engine3D* engine = loadEngine3D();
        if (!engine) return false;
        modules.push_back(engine->makeSceneModule(frontend_));
        modules.push_back(engine->makeObjectModule(frontend_));
        // Set only after both modules are made, so engine() is null until a load succeeds.
        engine_ = engine;
        return true;
    }

    // No 3D object exists before the engine is loaded.
    bool systemNumberBeforeLoading(SystemVariable v, double& out) override
    {
        // Any other system variable is left unanswered before loading.
        if (v != SystemVariable::NUMBER_3D_OBJECTS) return false;
        out = 0;
        return true;
    }

private:
    GuiFrontend& frontend_;
    const Engine3D* engine_ = nullptr;
};

}  // namespace

std::unique_ptr<Module> makeEngine3DProxyModule(GuiFrontend& frontend)
{
    return std::make_unique<Engine3DProxy>(frontend);
}

bool loadedScenesDrawnBlank(Runtime& rt)
{
    Engine3DProxy* proxy = rt.extension<ProxyOfRuntime>().proxy;
    // engine() is used only once loaded() holds, so the engine is never loaded just to answer
    // this.
    return proxy && proxy->loaded() && proxy->engine()->scenesDrawnBlank(rt);
}

}  // namespace zx
