/*
 * A module that gathers the 3D object parts. It puts their statements in the statement table and
 * defines their functions on the runtime. The frontend passed in is not used.
 */
#include "scene3d/objects/Object3DStatements.h"

namespace zx {

namespace {

class Object3DModule : public Module {
public:
    const char* name() const override { return "objects3d"; }

    void addStatements(StatementTable& t) override
    {
        registerTransformStatements(t);
        registerAppearanceStatements(t);
        registerCollisionStatements(t);
        register3DTextStatements(t);
        registerSkyBoxStatements(t);
        registerFogStatements(t);
    }

    // Functions go onto the runtime's evaluator, not into the statement table, so they are added
    // apart from the statements.
    void addFunctions(Runtime& rt) override
    {
        addTransformFunctions(rt);
        addCollisionFunctions(rt);
        addAnimationFunctions(rt);
    }
};

}  // namespace

std::unique_ptr<Module> makeObject3DModule(GuiFrontend&)
{
    return std::make_unique<Object3DModule>();
}

}  // namespace zx
