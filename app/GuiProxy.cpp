/*
 * Stands in for every statement and function that still has no handler or body once the runtime's
 * own modules are installed. The first use of one makes LazyGuiFrontend load the window library,
 * whose modules are then installed. A system variable no other family answers also triggers the
 * load.
 */
#include "app/GuiProxy.h"

#include "app/GuiLibrary.h"
#include "app/LazyGuiFrontend.h"
#include "app/OnDemandFamilies.h"
#include "host/Runtime.h"
#include "values/Evaluator.h"

namespace zx {

namespace {

class GuiProxy : public OnDemandFamilies {
public:
    explicit GuiProxy(LazyGuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "window-proxy"; }

    // A system variable no family of zoltravex's answers may be one of theirs.
    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override
    {
        // The base lookup runs only after a successful load; when the windows cannot load, the
        // answer is false.
        return load() && OnDemandFamilies::systemNumber(rt, v, out);
    }
    bool systemString(Runtime& rt, SystemVariable v, std::string& out) override
    {
        return load() && OnDemandFamilies::systemString(rt, v, out);
    }

protected:
    // Matching by family is turned off, so standsInFor alone decides what the proxy covers.
    bool isOwnFamily(Family) const override { return false; }
    // Every keyword and function still without a handler or a body.
    bool standsInFor(const Keyword& k, const StatementTable& t) const override { return !t.find(k.stmt); }
    bool standsInForFunction(Runtime& rt, int index) const override { return !rt.evaluator().functionBody(index); }

    bool loadModules(std::vector<std::unique_ptr<Module>>& modules) override
    {
        GuiHost* windows = frontend_.windows();
        if (!windows) return false;
        windows->makeModules(modules);
        return true;
    }

private:
    LazyGuiFrontend& frontend_;
};

}  // namespace

std::unique_ptr<Module> makeGuiProxyModule(LazyGuiFrontend& frontend) { return std::make_unique<GuiProxy>(frontend); }

// `proxy` must be the module returned by makeGuiProxyModule, as the cast assumes.
bool loadGuiFamilies(Module& proxy) { return static_cast<GuiProxy&>(proxy).load(); }

}  // namespace zx
