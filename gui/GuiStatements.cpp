#include "gui/GuiStatements.h"

#include "gui/GuiFrontend.h"
#include "gui/GuiState.h"

namespace zx {

void registerGuiStatements(Runtime& rt, GuiFrontend& frontend)
{
    registerObjectStatements();
    registerGeometryStatements();
    registerTextStatements();
    registerFontStatements();
    registerListStatements();
    registerGridStatements();
    registerBarStatements();
    registerContentStatements();
    registerEventStatements();
    registerPrintTargetStatements();
    registerObjectFunctions(rt);
    registerSystemValues(rt);

    GuiState& state = rt.extension<GuiState>();
    state.attach(frontend);
    rt.resetHooks.push_back([](Runtime& r) { r.extension<GuiState>().resetForRun(); });
    rt.onHandlerReturn = [](Runtime& r) { r.extension<GuiState>().handlerReturned(); };
    rt.onRunEnd = [](Runtime& r) { r.extension<GuiState>().runEnded(); };
    frontend.afterMessages = [&state] { state.runQueuedHandlers(); };
    connectPrintTargets(rt, frontend);
}

}  // namespace zx
