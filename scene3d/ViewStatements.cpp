// The camera, its aim point, the light and the axes of the 3D target.
#include "scene3d/Object3DArgs.h"
#include "scene3d/Scene3DStatements.h"

namespace zx {

namespace {

// Names which of the scene's three stored points a statement works on; each handler below is a
// template on this value, so one body serves camera, aim point and light.
enum class What { Camera, Point, Light };

// Reads the stored point, so that a one-coordinate statement can keep the other two; any value
// other than Camera or Point reads the light.
Vec3 current(SceneGraph& g, What w)
{
    switch (w) {
    case What::Camera: return g.camera();
    case What::Point: return g.point();
    default: return g.light();
    }
}

// Replaces the whole stored point with `v`.
void store(SceneGraph& g, What w, Vec3 v)
{
    switch (w) {
    case What::Camera: g.setCamera(v); break;
    case What::Point: g.setPoint(v); break;
    case What::Light: g.setLight(v); break;
    }
}

// CAM_POSITION x, y, z and its kin: the three coordinates, then the target (81).
template <What W>
void position(Runtime& rt, LineInfo& line)
{
    Vec3 v;
    // All three numbers are read before the target scene is looked up, so a failed argument
    // returns with nothing stored.
    if (!numberArg(rt, line, 0, v.x) || !numberArg(rt, line, 1, v.y) || !numberArg(rt, line, 2, v.z)) return;
    if (Scene3DState::Scene* s = targetScene(rt)) store(*s->graph, W, v);
}

// CAM_X_POSITION v and its kin: one coordinate.
template <What W, int Axis>
void coordinate(Runtime& rt, LineInfo& line)
{
    double value;
    if (!numberArg(rt, line, 0, value)) return;
    Scene3DState::Scene* s = targetScene(rt);
    if (!s) return;
    // Only one axis of the current point changes: CAM_Y_POSITION 5 on a camera at (1, 2, 3) stores
    // (1, 5, 3).
    Vec3 v = current(*s->graph, W);
    (Axis == 0 ? v.x : Axis == 1 ? v.y : v.z) = value;
    store(*s->graph, W, v);
}

// `Shown` separates AXES_SHOW from AXES_HIDE; neither reads an argument.
template <bool Shown>
void axes(Runtime& rt, LineInfo&)
{
    if (Scene3DState::Scene* s = targetScene(rt)) s->graph->showAxes(Shown);
}

}  // namespace

// The second template argument of each coordinate handler, 0, 1 or 2, picks x, y or z.
void registerViewStatements(StatementTable& t)
{
    t.add(Stmt::K_CAM_POSITION, position<What::Camera>);
    t.add(Stmt::K_CAM_X_POSITION, coordinate<What::Camera, 0>);
    t.add(Stmt::K_CAM_Y_POSITION, coordinate<What::Camera, 1>);
    t.add(Stmt::K_CAM_Z_POSITION, coordinate<What::Camera, 2>);
    t.add(Stmt::K_POINT_POSITION, position<What::Point>);
    t.add(Stmt::K_POINT_X_POSITION, coordinate<What::Point, 0>);
    t.add(Stmt::K_POINT_Y_POSITION, coordinate<What::Point, 1>);
    t.add(Stmt::K_POINT_Z_POSITION, coordinate<What::Point, 2>);
    t.add(Stmt::K_LIGHT_POSITION, position<What::Light>);
    t.add(Stmt::K_LIGHT_X_POSITION, coordinate<What::Light, 0>);
    t.add(Stmt::K_LIGHT_Y_POSITION, coordinate<What::Light, 1>);
    t.add(Stmt::K_LIGHT_Z_POSITION, coordinate<What::Light, 2>);
    t.add(Stmt::K_AXES_SHOW, axes<true>);
    t.add(Stmt::K_AXES_HIDE, axes<false>);
}

}  // namespace zx
