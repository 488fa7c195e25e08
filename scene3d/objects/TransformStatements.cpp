// Position, rotation and scale of 3D objects; 3D_MOVE, 3D_POINT_OBJECT,
// 3D_SHOW, 3D_HIDE, and the O3D_ functions that read them back.
#include <algorithm>
#include <limits>

#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/Object3DEdits.h"
#include "scene3d/objects/Object3DStatements.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"

namespace zx {

namespace {

// Picks which of the Placement's three arrays a template instance reads or writes.
enum class Field { Position, Rotation, Scale };

// A value as the scene keeps it, in single precision; beyond its range the
// largest single value, so that what is stored still reads back.
float single(double v)
{
    // For example, 1e39 is stored as about 3.4e38, so it still converts to a finite float and
    // reads back as a number.
    constexpr double kMost = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMost, kMost));
}

std::array<float, 3>& fieldOf(Placement& p, Field f)
{
    return f == Field::Position ? p.position : f == Field::Rotation ? p.rotation : p.scale;
}

// One value of a field: any number, or for scales one greater than 0 (79).
template <Field F>
bool valueArg(Runtime& rt, LineInfo& line, int slot, double& v)
{
    // Only scales go through sizeArg. Positions and rotations take any number, negative values
    // included.
    return F == Field::Scale ? sizeArg(rt, line, slot, v) : numberArg(rt, line, slot, v);
}

// 3D_POSITION n, x, y, z and its kin: the three values, a scene (81), the object.
template <Field F>
void setAll(Runtime& rt, LineInfo& line)
{
    int n;
    double v[3];
    // Every argument is checked before the scene and the object are, so a bad value is reported
    // even when no scene exists.
    if (!object3DNumberArg(rt, line, 0, n)) return;
    for (int i = 0; i < 3; ++i)
        if (!valueArg<F>(rt, line, i + 1, v[i])) return;
    if (!sceneExists(rt)) return;
    SceneObject* o = editedObject(rt, n, kinds3D::Placed);
    if (!o) return;
    // The whole placement is copied, one field is changed and all of it is placed back. The other
    // two fields keep their values.
    Placement p = o->placement();
    for (int i = 0; i < 3; ++i) fieldOf(p, F)[i] = single(v[i]);
    o->place(p);
    showEdit(rt, n);
}

// 3D_X_POSITION n, v and its kin: one value.
template <Field F, int Axis>
void setOne(Runtime& rt, LineInfo& line)
{
    int n;
    double v;
    if (!object3DNumberArg(rt, line, 0, n) || !valueArg<F>(rt, line, 1, v)) return;
    SceneObject* o = editedObject(rt, n, kinds3D::Placed);
    if (!o) return;
    Placement p = o->placement();
    // Only the chosen axis changes. For example, 3D_Y_SCALE n, 2 on scale (1,1,1) gives (1,2,1).
    fieldOf(p, F)[Axis] = single(v);
    o->place(p);
    showEdit(rt, n);
}

// Along the object's own direction, in its father's space.
void move(Runtime& rt, LineInfo& line)
{
    int n;
    double d;
    if (!object3DNumberArg(rt, line, 0, n) || !numberArg(rt, line, 1, d) || !sceneExists(rt)) return;
    // The kind set is Solid here, not Placed as in setAll and setOne.
    SceneObject* o = editedObject(rt, n, kinds3D::Solid);
    if (!o) return;
    const Vec3 dir = o->direction();
    Placement p = o->placement();
    // Each component moves by direction times distance. For example, direction (0,0,1), d = 2 and
    // position (1,0,0) give (1,0,2), each clamped to single range.
    p.position = {single(p.position[0] + dir.x * d), single(p.position[1] + dir.y * d),
                  single(p.position[2] + dir.z * d)};
    o->place(p);
    showEdit(rt, n);
}

template <bool Shown>
void showHide(Runtime& rt, LineInfo& line)
{
    int n;
    if (!object3DNumberArg(rt, line, 0, n)) return;
    if (SceneObject* o = editedObject(rt, n, kinds3D::Solid)) {
        // Only the visible flag changes. The placement is left as it was.
        o->setVisible(Shown);
        showEdit(rt, n);
    }
}

void pointObject(Runtime& rt, LineInfo& line)
{
    int n, m;
    if (!object3DNumberArg(rt, line, 0, n) || !object3DNumberArg(rt, line, 1, m)) return;
    Object3DRecord* from = existing3D(rt, n);
    if (!from) return;
    Object3DRecord* to = existing3D(rt, m);
    if (!to) return;
    // Both objects must exist before pointing at itself is reported, so a missing m gives the
    // existence error first.
    if (n == m) {
        rt.reportError(errors::Object3DPointsAtItself);
        return;
    }
    // Kinds that are not scene nodes return here without reporting an error.
    if (!isSceneNodeKind(from->kind) || !isSceneNodeKind(to->kind)) return;
    Scene3DState& s = scene3DState(rt);
    SceneObject* o = s.engineObject(n);
    SceneObject* target = s.engineObject(m);
    if (!o || !target) return;
    // Only n's placement is edited, so only n is shown as edited.
    o->pointAt(*target);
    showEdit(rt, n);
}

// O3D_X_POSITION(n) and its kin.
template <Field F, int Axis>
void defineReadBack(Runtime& rt, const char* name)
{
    // Takes one numeric argument ("N"). An object with no engine object reads back a
    // default-constructed Placement.
    rt.evaluator().defineFunction(name, "N", false, [&rt](FunctionCall& c) {
        int n;
        if (!existing3DInCall(rt, c, 0, n)) return false;
        SceneObject* o = scene3DState(rt).engineObject(n);
        Placement p = o ? o->placement() : Placement{};
        return c.returnNumber(double(fieldOf(p, F)[Axis]));
    });
}

}  // namespace

// Each of the three fields has a statement that sets all three axes, plus one statement per axis.
void registerTransformStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_POSITION, setAll<Field::Position>);
    t.add(Stmt::K_3D_X_POSITION, setOne<Field::Position, 0>);
    t.add(Stmt::K_3D_Y_POSITION, setOne<Field::Position, 1>);
    t.add(Stmt::K_3D_Z_POSITION, setOne<Field::Position, 2>);
    t.add(Stmt::K_3D_ROTATE, setAll<Field::Rotation>);
    t.add(Stmt::K_3D_X_ROTATE, setOne<Field::Rotation, 0>);
    t.add(Stmt::K_3D_Y_ROTATE, setOne<Field::Rotation, 1>);
    t.add(Stmt::K_3D_Z_ROTATE, setOne<Field::Rotation, 2>);
    t.add(Stmt::K_3D_SCALE, setAll<Field::Scale>);
    t.add(Stmt::K_3D_X_SCALE, setOne<Field::Scale, 0>);
    t.add(Stmt::K_3D_Y_SCALE, setOne<Field::Scale, 1>);
    t.add(Stmt::K_3D_Z_SCALE, setOne<Field::Scale, 2>);
    t.add(Stmt::K_3D_MOVE, move);
    t.add(Stmt::K_3D_SHOW, showHide<true>);
    t.add(Stmt::K_3D_HIDE, showHide<false>);
    t.add(Stmt::K_3D_POINT_OBJECT, pointObject);
}

void addTransformFunctions(Runtime& rt)
{
    defineReadBack<Field::Position, 0>(rt, "O3D_X_POSITION");
    defineReadBack<Field::Position, 1>(rt, "O3D_Y_POSITION");
    defineReadBack<Field::Position, 2>(rt, "O3D_Z_POSITION");
    defineReadBack<Field::Rotation, 0>(rt, "O3D_X_ROTATE");
    defineReadBack<Field::Rotation, 1>(rt, "O3D_Y_ROTATE");
    defineReadBack<Field::Rotation, 2>(rt, "O3D_Z_ROTATE");
    defineReadBack<Field::Scale, 0>(rt, "O3D_X_SCALE");
    defineReadBack<Field::Scale, 1>(rt, "O3D_Y_SCALE");
    defineReadBack<Field::Scale, 2>(rt, "O3D_Z_SCALE");
}

}  // namespace zx
