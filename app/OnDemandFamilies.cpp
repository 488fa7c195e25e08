#include "app/OnDemandFamilies.h"

#include <algorithm>
#include <map>

#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"
#include "values/ReservedFunctions.h"

namespace zx {

namespace {

// How a statement stand-in, a plain function, finds the module that loads
// its family.
struct LoaderOfFamily : RuntimeExtension {
    explicit LoaderOfFamily(Runtime&) {}
    std::map<Family, OnDemandFamilies*> loaders;
};

// The stand-in of every keyword of the families: loads the library, then
// runs the keyword's own handler, which this line keeps from now on.
void loadThenRun(Runtime& rt, LineInfo& line)
{
    const auto& loaders = rt.extension<LoaderOfFamily>().loaders;
    const auto found = line.keyword ? loaders.find(line.keyword->family) : loaders.end();
    OnDemandFamilies* const loader = found != loaders.end() ? found->second : nullptr;
    const bool available = loader && loader->load();
    const StatementHandler handler = available ? rt.handlerFor(line.stmt) : nullptr;
    if (handler == loadThenRun) {
        // The library brought a stand-in of another library's (the windows
        // bring those of the 3D engine): that one loads next.
        const auto next = loaders.find(line.keyword->family);
        if (next != loaders.end() && next->second != loader) {
            loadThenRun(rt, line);
            return;
        }
    }
    if (!handler || handler == loadThenRun) {
        reportStatementNotAvailable(rt, line);
        return;
    }
    line.handler = handler;
    handler(rt, line);
}

}  // namespace

void OnDemandFamilies::addStatements(StatementTable& t)
{
    statements_ = &t;
    for (const Keyword& k : allKeywords())
        if (standsInFor(k, t)) {
            t.add(k.stmt, loadThenRun);
            if (std::find(families_.begin(), families_.end(), k.family) == families_.end()) families_.push_back(k.family);
        }
}

bool OnDemandFamilies::standsInForFunction(Runtime&, int index) const
{
    return isOwnFunction(reservedFunction(index).name);
}

void OnDemandFamilies::addFunctions(Runtime& rt)
{
    runtime_ = &rt;
    auto& loaders = rt.extension<LoaderOfFamily>().loaders;
    for (const Family f : families_) loaders[f] = this;
    for (int i = 0; i < reservedFunctionCount(); ++i)
        if (standsInForFunction(rt, i))
            rt.evaluator().defineFunction(reservedFunction(i).name, [this](FunctionCall& c) { return callAfterLoading(c); });
}

bool OnDemandFamilies::systemNumber(Runtime& rt, SystemVariable v, double& out)
{
    if (!loaded_) return systemNumberBeforeLoading(v, out);
    for (auto& m : modules_)
        if (m->systemNumber(rt, v, out)) return true;
    return false;
}

bool OnDemandFamilies::systemString(Runtime& rt, SystemVariable v, std::string& out)
{
    for (auto& m : modules_)
        if (m->systemString(rt, v, out)) return true;
    return false;
}

void OnDemandFamilies::resetForRun(Runtime& rt)
{
    for (auto& m : modules_) m->resetForRun(rt);
}

void OnDemandFamilies::endProcess(Runtime& rt)
{
    for (auto& m : modules_) m->endProcess(rt);
}

bool OnDemandFamilies::load()
{
    if (loaded_) return true;
    std::vector<std::unique_ptr<Module>> modules;
    if (!loadModules(modules)) return false;
    for (auto& m : modules) {
        m->addStatements(*statements_);
        m->addFunctions(*runtime_);
    }
    modules_ = std::move(modules);
    loaded_ = true;
    return true;
}

// A function's stand-in. Loading replaces it (while it runs) by the
// library's function, which then gets this call. A stand-in reached once the
// library is loaded has no function in it.
bool OnDemandFamilies::callAfterLoading(FunctionCall& c)
{
    if (loaded_ || !load()) {
        c.evaluator().setNotAvailableDetail(c.name());
        return false;
    }
    return c.evaluator().functionBody(c.function())(c);
}

}  // namespace zx
