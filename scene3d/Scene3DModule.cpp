#include "scene3d/Scene3DStatements.h"

#include "scene3d/Scene3DState.h"
#include "scene3d/SceneView.h"

namespace zx {

namespace {

class Scene3DModule : public Module {
public:
    explicit Scene3DModule(GuiFrontend& frontend) : frontend_(frontend) {}
    const char* name() const override { return "scene3d"; }

    void addStatements(StatementTable& t) override
    {
        registerSceneStatements(t);
        registerCreationStatements(t);
        registerChainStatements(t);
        registerViewStatements(t);
    }

    void addFunctions(Runtime& rt) override { connectScenePrinting(rt, frontend_); }

    bool systemNumber(Runtime& rt, SystemVariable v, double& out) override
    {
        if (v != SystemVariable::NUMBER_3D_OBJECTS) return false;
        Scene3DState& s = scene3DState(rt);
        s.scenes();  // objects of deleted scenes are gone
        out = s.table.count;
        return true;
    }

    void resetForRun(Runtime& rt) override { scene3DState(rt).reset(); }

    void endProcess(Runtime& rt) override { scene3DState(rt).reset(); }

private:
    GuiFrontend& frontend_;
};

}  // namespace

bool scenesDrawnBlank(Runtime& rt)
{
    return scene3DState(rt).sceneCount() > 0 && !openGLAvailable();
}

std::unique_ptr<Module> makeScene3DModule(GuiFrontend& frontend)
{
    return std::make_unique<Scene3DModule>(frontend);
}

}  // namespace zx
