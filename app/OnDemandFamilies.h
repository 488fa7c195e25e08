#pragma once
// Statement families whose code lives in a library of the runtime's own that
// loads the first time a program uses them (host/PluginLibrary.h). Until
// then every keyword of the families, and every function of theirs, is a
// stand-in that loads the library, installs its modules (whose handlers and
// functions replace the stand-ins) and goes on as if they had always been
// there. When the library is missing the statement reports that it is not
// available.
#include <memory>
#include <string_view>
#include <vector>

#include "host/Keywords.h"
#include "host/Module.h"

namespace zx {

class FunctionCall;

class OnDemandFamilies : public Module {
public:
    void addStatements(StatementTable& t) override;
    void addFunctions(Runtime& rt) override;
    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override;
    bool systemString(Runtime& rt, SystemVariable v, std::string& out) override;
    void resetForRun(Runtime& rt) override;
    void endProcess(Runtime& rt) override;

    bool loaded() const { return loaded_; }
    // Loads the library and installs its modules; false when it is not available.
    bool load();

protected:
    virtual bool isOwnFamily(Family f) const = 0;
    virtual bool isOwnFunction(std::string_view) const { return false; }
    // Whether keyword `k` and reserved function `index` get stand-ins: by
    // default those of the own families and the own functions.
    virtual bool standsInFor(const Keyword& k, const StatementTable&) const { return isOwnFamily(k.family); }
    virtual bool standsInForFunction(Runtime& rt, int index) const;
    // The library's modules, in the order they are installed; false when the
    // library is not available.
    virtual bool loadModules(std::vector<std::unique_ptr<Module>>& modules) = 0;
    // A system variable asked for before the library is loaded.
    virtual bool systemNumberBeforeLoading(SystemVariable, double&) { return false; }

private:
    bool callAfterLoading(FunctionCall& c);

    StatementTable* statements_ = nullptr;
    std::vector<Family> families_;  // of the keywords with stand-ins
    Runtime* runtime_ = nullptr;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Module>> modules_;  // the library's, once loaded
};

}  // namespace zx
