#include "app/Engine3DProxy.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "host/Keywords.h"
#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "io/ResourceStore.h"
#include "scene3d/Engine3D.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"
#include "values/ReservedFunctions.h"

namespace zx {

namespace {

bool fileExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool standAloneLooksWithTheRuntime = false;

// Where the engine may be: the file named by ZOLTRAVEX_3D_LIBRARY alone when
// it is set; else beside the running executable. A stand-alone executable,
// which may be written anywhere, then looks where zoltravex was built and
// where it is installed.
std::vector<std::string> engineCandidates()
{
    if (const char* chosen = std::getenv("ZOLTRAVEX_3D_LIBRARY"); chosen && *chosen) return {chosen};
    std::vector<std::string> paths;
    const std::string executable = currentExecutable();
    const size_t slash = executable.rfind('/');
    if (slash != std::string::npos) paths.push_back(executable.substr(0, slash + 1) + kEngine3DLibrary);
    if (standAloneLooksWithTheRuntime)
        for (const char* dir : {ZX_BUILT_BIN_DIR, ZX_INSTALLED_BIN_DIR})
            paths.push_back(std::string(dir) + "/" + kEngine3DLibrary);
    return paths;
}

// Loads the engine once per process; null, after a message on standard error,
// when it is missing or does not load. It is never unloaded: its widgets and
// Qt's record of its classes live as long as the process.
const Engine3D* loadEngine3D()
{
    static const Engine3D* const engine = []() -> const Engine3D* {
        const std::vector<std::string> candidates = engineCandidates();
        std::string path;
        for (const std::string& candidate : candidates)
            if (fileExists(candidate)) {
                path = candidate;
                break;
            }
        if (path.empty()) {
            std::fprintf(stderr, "zoltravex: the 3D engine %s is missing; 3D statements are not available\n",
                         candidates.empty() ? kEngine3DLibrary : candidates.front().c_str());
            return nullptr;
        }
        // The engine is linked to be bound whole as it loads (-z now), so that
        // a symbol missing in this executable fails here; the libraries it
        // needs bind their functions as they are first called, which saves a
        // fifth of the cost of loading.
        void* library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        using Entry = const Engine3D* (*)();
        const auto entry = library ? reinterpret_cast<Entry>(::dlsym(library, kEngine3DEntry)) : nullptr;
        const Engine3D* found = entry ? entry() : nullptr;
        if (!found) {
            const char* why = ::dlerror();
            std::fprintf(stderr, "zoltravex: cannot load the 3D engine %s: %s; 3D statements are not available\n",
                         path.c_str(), why ? why : "no entry point");
            if (library) ::dlclose(library);
        }
        return found;
    }();
    return engine;
}

bool isEngineFamily(Family f) { return f == Family::Scene3D || f == Family::Object3D; }

class Engine3DProxy;

// How a statement stand-in, a plain function, finds the proxy of its runtime.
struct ProxyOfRuntime : RuntimeExtension {
    explicit ProxyOfRuntime(Runtime&) {}
    Engine3DProxy* proxy = nullptr;
};

void loadEngineThenRun(Runtime& rt, LineInfo& line);

class Engine3DProxy : public Module {
public:
    explicit Engine3DProxy(GuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "scene3d-proxy"; }

    void addStatements(StatementTable& t) override
    {
        statements_ = &t;
        for (const Keyword& k : allKeywords())
            if (isEngineFamily(k.family)) t.add(k.stmt, loadEngineThenRun);
    }

    void addFunctions(Runtime& rt) override
    {
        runtime_ = &rt;
        rt.extension<ProxyOfRuntime>().proxy = this;
        for (int i = 0; i < reservedFunctionCount(); ++i) {
            const std::string_view name = reservedFunction(i).name;
            if (name.starts_with("O3D_"))
                rt.evaluator().defineFunction(name, [this](FunctionCall& c) { return callAfterLoading(c); });
        }
    }

    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override
    {
        if (loaded()) {
            for (auto& m : modules_)
                if (m->systemNumber(rt, v, out)) return true;
            return false;
        }
        // No 3D object exists before the engine is loaded.
        if (v != SystemVariable::NUMBER_3D_OBJECTS) return false;
        out = 0;
        return true;
    }

    bool systemString(Runtime& rt, SystemVariable v, std::string& out) override
    {
        for (auto& m : modules_)
            if (m->systemString(rt, v, out)) return true;
        return false;
    }

    void resetForRun(Runtime& rt) override
    {
        for (auto& m : modules_) m->resetForRun(rt);
    }

    void endProcess(Runtime& rt) override
    {
        for (auto& m : modules_) m->endProcess(rt);
    }

    bool loaded() const { return engine_ != nullptr; }
    const Engine3D* engine() const { return engine_; }

    // Loads the engine and installs its modules, whose handlers and functions
    // replace the stand-ins. False when the engine is not available.
    bool load()
    {
        if (loaded()) return true;
        const Engine3D* engine = loadEngine3D();
        if (!engine) return false;
        modules_.push_back(engine->makeSceneModule(frontend_));
        modules_.push_back(engine->makeObjectModule(frontend_));
        for (auto& m : modules_) {
            m->addStatements(*statements_);
            m->addFunctions(*runtime_);
        }
        engine_ = engine;
        return true;
    }

private:
    // An O3D_ function's stand-in. Loading replaces it (while it runs) by the
    // engine's function, which then gets this call. A stand-in reached once
    // the engine is loaded has no function in the engine.
    bool callAfterLoading(FunctionCall& c)
    {
        if (loaded() || !load()) {
            c.evaluator().setNotAvailableDetail(c.name());
            return false;
        }
        return c.evaluator().functionBody(c.function())(c);
    }

    GuiFrontend& frontend_;
    StatementTable* statements_ = nullptr;
    Runtime* runtime_ = nullptr;
    const Engine3D* engine_ = nullptr;
    std::vector<std::unique_ptr<Module>> modules_;  // the engine's, once loaded
};

// The stand-in of every 3D keyword: loads the engine, then runs the
// keyword's own handler, which this line keeps from now on.
void loadEngineThenRun(Runtime& rt, LineInfo& line)
{
    Engine3DProxy* proxy = rt.extension<ProxyOfRuntime>().proxy;
    const StatementHandler handler = proxy && proxy->load() ? rt.handlerFor(line.stmt) : nullptr;
    if (!handler || handler == loadEngineThenRun) {
        reportStatementNotAvailable(rt, line);
        return;
    }
    line.handler = handler;
    handler(rt, line);
}

}  // namespace

void lookForEngine3DWithTheRuntime()
{
    standAloneLooksWithTheRuntime = true;
}

std::unique_ptr<Module> makeEngine3DProxyModule(GuiFrontend& frontend)
{
    return std::make_unique<Engine3DProxy>(frontend);
}

bool loadedScenesDrawnBlank(Runtime& rt)
{
    Engine3DProxy* proxy = rt.extension<ProxyOfRuntime>().proxy;
    return proxy && proxy->loaded() && proxy->engine()->scenesDrawnBlank(rt);
}

}  // namespace zx
