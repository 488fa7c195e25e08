/*
 * Shared lookups for the 3D object statements. Each one finds the object by number and checks its
 * kind against a bit set, with a flag that decides whether a wrong kind is an error or silently
 * skipped.
 */
#include "scene3d/objects/Object3DEdits.h"

#include "scene3d/Object3DArgs.h"

namespace zx {

namespace {

SceneObject* objectOfKinds(Runtime& rt, int n, uint32_t kinds, bool refuseOthers)
{
    Object3DRecord* r = existing3D(rt, n);
    if (!r) return nullptr;
    // Each kind code picks one bit: kind 3 tests 1u << 3, which is 0x8, in `kinds`.
    if (!(kinds & kinds3D::bit(r->kind))) {
        if (refuseOthers) rt.reportError(errors::WrongObject3DKind);
        return nullptr;
    }
    // The record's existence was checked above, but this engine object may still be null and
    // callers test it.
    return scene3DState(rt).engineObject(n);
}

}  // namespace

bool sceneExists(Runtime& rt)
{
    if (scene3DState(rt).sceneCount() > 0) return true;
    rt.reportError(errors::NoScene3DCreated);
    return false;
}

SceneObject* editedObject(Runtime& rt, int n, uint32_t kinds)
{
    return objectOfKinds(rt, n, kinds, false);
}

SceneObject* editedObjectOrRefuse(Runtime& rt, int n, uint32_t kinds)
{
    return objectOfKinds(rt, n, kinds, true);
}

void showEdit(Runtime& rt, int n)
{
    Scene3DState& s = scene3DState(rt);
    // An unknown number, or a record whose scene is gone, redraws nothing and reports no error.
    if (const Object3DRecord* r = s.table.find(n))
        if (Scene3DState::Scene* scene = s.scene(r->scene)) scene->graph->notifyChanged();
}

}  // namespace zx
