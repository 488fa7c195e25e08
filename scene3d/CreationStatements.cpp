// The statements that make 3D objects, and 3D_LOAD_OBJECT; the creation
// steps that the other families' creation statements share.
#include <climits>

#include "scene3d/Object3DArgs.h"
#include "scene3d/Scene3DStatements.h"
#include "values/NumberText.h"

namespace zx {

// Checks that a scene exists, then turns the first argument into an object number from 1 upward
// with no upper bound other than int, raising table.highest to it when larger.
bool newObject3DNumber(Runtime& rt, LineInfo& line, int& n)
{
    Scene3DState& s = scene3DState(rt);
    if (s.sceneCount() == 0) {
        rt.reportError(errors::NoScene3DForObject3D);
        return false;
    }
    double v;
    if (!object3DValueArg(rt, line, 0, v)) return false;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too;
    // values below 0.5 are refused before rounding, and those of 2147483647.5 or more would not
    // fit an int.
    if (!(v >= 0.5 && v < 2147483647.5)) {
        rt.reportError(errors::Object3DNumberOutOfRange);
        return false;
    }
    n = roundToInt32(v);
    if (n < 1) {
        rt.reportError(errors::Object3DNumberOutOfRange);
        return false;
    }
    // highest only grows here; a smaller number leaves it unchanged.
    if (n > s.table.highest) s.table.highest = n;
    return true;
}

// Unlike newObject3DNumber, the range is tested before the scene count, so an out-of-range number
// is reported even with no scene, and table.highest is not raised.
bool boundedNewObject3DNumber(Runtime& rt, LineInfo& line, int& n)
{
    double v;
    if (!object3DValueArg(rt, line, 0, v)) return false;
    Scene3DState& s = scene3DState(rt);
    if (!s.table.inRange(v)) {
        rt.reportError(errors::Object3DNumberOutOfRange);
        return false;
    }
    if (s.sceneCount() == 0) {
        rt.reportError(errors::NoScene3DForObject3D);
        return false;
    }
    n = roundToInt32(v);
    return true;
}

// The creation step the families share: refuses a number already in the table, records the object
// under the scene number that is the current scene3D target, and returns its engine object, or
// null when the number is taken or targetScene gives no scene.
SceneObject* makeObject3D(Runtime& rt, int n, Kind3D kind, ShapeSize size)
{
    Scene3DState& s = scene3DState(rt);
    if (s.table.find(n)) {
        rt.reportError(errors::Object3DAlreadyDefined);
        return nullptr;
    }
    Scene3DState::Scene* scene = targetScene(rt);
    if (!scene) return nullptr;
    const int sceneNumber = guiState(rt).targets.scene3D;
    s.table.occupy(n, kind, sceneNumber);
    s.add(n, sceneNumber, std::make_unique<SceneObject>(kind, size));
    return s.engineObject(n);
}

namespace {

// A kind whose arguments after n are sizes that must be positive.
template <Kind3D K, int Sizes>
void createSolid(Runtime& rt, LineInfo& line)
{
    int n;
    if (!newObject3DNumber(rt, line, n)) return;
    // Sizes not read stay 1: 3D_CUBE n, 4 gives {4, 1, 1}, while 3D_BOX reads all three.
    double sizes[3] = {1, 1, 1};
    for (int i = 0; i < Sizes; ++i)
        if (!sizeArg(rt, line, i + 1, sizes[i])) return;
    ShapeSize size{sizes[0], sizes[1], sizes[2]};
    // A cone reads two sizes and its third becomes 0 rather than the default 1.
    if (K == Kind3D::Cone) size = {sizes[0], sizes[1], 0};
    makeObject3D(rt, n, K, size);
}

// A line grows by one node for each statement with its number.
void createLine(Runtime& rt, LineInfo& line)
{
    int n;
    if (!newObject3DNumber(rt, line, n)) return;
    double x, y, z;
    if (!numberArg(rt, line, 1, x) || !numberArg(rt, line, 2, y) || !numberArg(rt, line, 3, z)) return;
    Scene3DState& s = scene3DState(rt);
    // An existing line gains one point; any other kind under the same number is refused here, so
    // 3D_LINE never reaches makeObject3D's already-defined error for it.
    if (Object3DRecord* r = s.table.find(n)) {
        if (r->kind != Kind3D::Line) {
            rt.reportError(errors::WrongObject3DKind);
            return;
        }
        s.engineObject(n)->addLinePoint({x, y, z});
    } else {
        if (SceneObject* o = makeObject3D(rt, n, Kind3D::Line)) o->addLinePoint({x, y, z});
    }
    // The record is looked up again because makeObject3D may have failed; then scene 0 is asked
    // for.
    if (Scene3DState::Scene* scene = s.scene(s.table.find(n) ? s.table.find(n)->scene : 0))
        scene->graph->notifyChanged();
}

// Planes do not raise the bound: their number must already lie within it.
void createPlane(Runtime& rt, LineInfo& line)
{
    int n;
    if (boundedNewObject3DNumber(rt, line, n)) makeObject3D(rt, n, Kind3D::Plane);
}

void loadObject(Runtime& rt, LineInfo& line)
{
    int n;
    if (!object3DNumberArg(rt, line, 0, n)) return;
    Object3DRecord* r = existing3D(rt, n);
    if (!r) return;
    std::string file;
    if (!rt.stringArg(line, 1, file, errors::NotCorrectStringExpression)) return;
    // The file argument is read before the kind is checked, so a bad string expression is reported
    // first.
    if (r->kind != Kind3D::Mesh && r->kind != Kind3D::Actor) {
        rt.reportError(errors::WrongObject3DKind);
        return;
    }
    Scene3DState& s = scene3DState(rt);
    // The engine object's own loader decides success; any failure is reported as one cannot-load
    // error.
    if (!s.engineObject(n)->loadModel(file)) {
        rt.reportError(errors::CannotLoadFile);
        return;
    }
    if (Scene3DState::Scene* scene = s.scene(r->scene)) scene->graph->notifyChanged();
}

}  // namespace

void registerCreationStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_CUBE, createSolid<Kind3D::Cube, 1>);
    t.add(Stmt::K_3D_BOX, createSolid<Kind3D::Box, 3>);
    t.add(Stmt::K_3D_SPHERE, createSolid<Kind3D::Sphere, 1>);
    t.add(Stmt::K_3D_CONE, createSolid<Kind3D::Cone, 2>);
    t.add(Stmt::K_3D_TORUS, createSolid<Kind3D::Torus, 2>);
    t.add(Stmt::K_3D_CYLINDER, createSolid<Kind3D::Cylinder, 3>);
    t.add(Stmt::K_3D_DODECAHEDRON, createSolid<Kind3D::Dodecahedron, 0>);
    t.add(Stmt::K_3D_TEAPOT, createSolid<Kind3D::Teapot, 0>);
    t.add(Stmt::K_3D_MESH, createSolid<Kind3D::Mesh, 0>);
    t.add(Stmt::K_3D_ACTOR, createSolid<Kind3D::Actor, 0>);
    t.add(Stmt::K_3D_LINE, createLine);
    t.add(Stmt::K_3D_PLANE, createPlane);
    t.add(Stmt::K_3D_LOAD_OBJECT, loadObject);
}

}  // namespace zx
