/*
 * Plugs the object family into a runtime as the "objects" module. addStatements registers the
 * statement handler groups, and addFunctions registers the functions, attaches GuiState to the
 * front end and hooks the INPUT source. System variables are answered by guiNumber and guiString,
 * and GuiState is reset before each run.
 */
#include "gui/GuiStatements.h"

#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"

namespace zx {

namespace {

class ObjectModule : public Module {
public:
    explicit ObjectModule(GuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "objects"; }

    void addStatements(StatementTable& t) override
    {
        registerObjectStatements(t);
        registerGeometryStatements(t);
        registerTextStatements(t);
        registerFontStatements(t);
        registerListStatements(t);
        registerGridStatements(t);
        registerBarStatements(t);
        registerContentStatements(t);
        registerEventStatements(t);
        registerPrintTargetStatements(t);
    }

    void addFunctions(Runtime& rt) override
    {
        registerObjectFunctions(rt);
        // attach installs an application-wide key filter, so it runs once per runtime, with the
        // functions.
        rt.extension<GuiState>().attach(frontend_);
        connectInputSource(rt, frontend_);
    }

    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override { return guiNumber(rt, v, out); }
    bool systemString(Runtime& rt, SystemVariable v, std::string& out) override
    {
        return guiString(rt, v, out);
    }
    void resetForRun(Runtime& rt) override { rt.extension<GuiState>().resetForRun(); }

private:
    GuiFrontend& frontend_;
};

}  // namespace

std::unique_ptr<Module> makeObjectModule(GuiFrontend& frontend)
{
    return std::make_unique<ObjectModule>(frontend);
}

}  // namespace zx
