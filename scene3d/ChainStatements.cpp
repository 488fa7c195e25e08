// 3D_DELETE, 3D_DELETE_ALL, 3D_CHAIN and 3D_CHAIN_BREAK.
#include "scene3d/Object3DArgs.h"
#include "scene3d/Scene3DStatements.h"

namespace zx {

namespace {

// Refuses to delete an object that still has children chained to it, so no child record keeps a
// father number that names nothing; existing3D has already reported an error when n names no
// object.
void delete3D(Runtime& rt, LineInfo& line)
{
    int n;
    if (!object3DNumberArg(rt, line, 0, n)) return;
    Object3DRecord* r = existing3D(rt, n);
    if (!r) return;
    if (r->childCount != 0) {
        rt.reportError(errors::Object3DHasChildren);
        return;
    }
    scene3DState(rt).deleteObject(n);
}

void deleteAll3D(Runtime& rt, LineInfo&)
{
    scene3DState(rt).deleteAll();
}

// The two numbers of a chain statement, each evaluated and range-checked.
bool chainPair(Runtime& rt, LineInfo& line, int& n, int& f)
{
    // The && stops at the first failing number, so the second argument is not evaluated and only
    // one error is reported.
    return object3DNumberArg(rt, line, 0, n) && object3DNumberArg(rt, line, 1, f);
}

void chain(Runtime& rt, LineInfo& line)
{
    int n, f;
    if (!chainPair(rt, line, n, f)) return;
    Object3DRecord* child = existing3D(rt, n);
    if (!child) return;
    Object3DRecord* father = existing3D(rt, f);
    if (!father) return;
    Scene3DState& s = scene3DState(rt);
    // Chained to itself, directly or through its own children.
    if (n == f || s.table.wouldLoop(n, f)) {
        rt.reportError(errors::Object3DChainedToItself);
        return;
    }
    // An object has one father at a time; it must be freed with 3D_CHAIN_BREAK before it can be
    // chained elsewhere.
    if (child->chained) {
        rt.reportError(errors::Object3DAlreadyChained);
        return;
    }
    child->chained = true;
    child->father = f;
    // childCount is what delete3D checks before deleting the father, and chainBreak lowers it
    // again.
    ++father->childCount;
    // The engine graph changes only when both are scene nodes; otherwise the link lives in the
    // records alone. Both scenes are told because father and child may belong to different scenes.
    if (isSceneNodeKind(child->kind) && isSceneNodeKind(father->kind)) {
        s.engineObject(n)->attachTo(*s.engineObject(f));
        for (int scene : {child->scene, father->scene})
            if (Scene3DState::Scene* sc = s.scene(scene)) sc->graph->notifyChanged();
    }
}

void chainBreak(Runtime& rt, LineInfo& line)
{
    int n, f;
    if (!chainPair(rt, line, n, f)) return;
    // Tested before the objects are looked up, so equal numbers are reported as chained to itself
    // even when that object does not exist.
    if (n == f) {
        rt.reportError(errors::Object3DChainedToItself);
        return;
    }
    Object3DRecord* child = existing3D(rt, n);
    if (!child) return;
    Object3DRecord* father = existing3D(rt, f);
    if (!father) return;
    // With 5 chained to 3, breaking 5 from 4 is refused, and so is breaking an object that is not
    // chained at all.
    if (!child->chained || child->father != f) {
        rt.reportError(errors::Object3DNotThisFather);
        return;
    }
    child->chained = false;
    child->father = 0;
    --father->childCount;
    Scene3DState& s = scene3DState(rt);
    // Back to the root of the scene it was made in.
    if (isSceneNodeKind(child->kind))
        if (Scene3DState::Scene* own = s.scene(child->scene)) {
            s.engineObject(n)->attachToRoot(*own->graph);
            own->graph->notifyChanged();
            if (Scene3DState::Scene* other = s.scene(father->scene)) other->graph->notifyChanged();
        }
}

}  // namespace

void registerChainStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_DELETE, delete3D);
    t.add(Stmt::K_3D_DELETE_ALL, deleteAll3D);
    t.add(Stmt::K_3D_CHAIN, chain);
    t.add(Stmt::K_3D_CHAIN_BREAK, chainBreak);
}

}  // namespace zx
