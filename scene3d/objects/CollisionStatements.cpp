// Collision shapes of 3D objects and O3D_COLLISION.
#include "scene3d/Object3DArgs.h"
#include "scene3d/objects/CollisionGeometry.h"
#include "scene3d/objects/Object3DEdits.h"
#include "scene3d/objects/Object3DStatements.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"

namespace zx {

namespace {

template <CollisionShape S>
void collisionAs(Runtime& rt, LineInfo& line)
{
    int n;
    if (!object3DNumberArg(rt, line, 0, n)) return;
    if (SceneObject* o = editedObject(rt, n, kinds3D::Solid)) o->setCollisionShape(S);
}

// O3D_COLLISION(n, m): 1 when the shapes of n and m touch. Only the pair
// asked is tested; objects of two scenes never collide.
void defineCollision(Runtime& rt)
{
    rt.evaluator().defineFunction("O3D_COLLISION", "NN", false, [&rt](FunctionCall& c) {
        int n, m;
        if (!existing3DInCall(rt, c, 0, n) || !existing3DInCall(rt, c, 1, m)) return false;
        Scene3DState& s = scene3DState(rt);
        SceneObject* a = s.engineObject(n);
        SceneObject* b = s.engineObject(m);
        if (n == m || !a || !b || s.table.find(n)->scene != s.table.find(m)->scene ||
            a->collisionShape() == CollisionShape::None || b->collisionShape() == CollisionShape::None)
            return c.returnNumber(0);
        // Kept between calls, so that a program testing pairs every frame
        // does not allocate for each.
        static collide::Body first, second;
        a->collisionBody(first);
        b->collisionBody(second);
        return c.returnNumber(collide::touch(first, second) ? 1 : 0);
    });
}

}  // namespace

void registerCollisionStatements(StatementTable& t)
{
    t.add(Stmt::K_3D_COLLISION_AS_POINT, collisionAs<CollisionShape::Point>);
    t.add(Stmt::K_3D_COLLISION_AS_SPHERE, collisionAs<CollisionShape::Sphere>);
    t.add(Stmt::K_3D_COLLISION_AS_ELLIPSOID, collisionAs<CollisionShape::Ellipsoid>);
    t.add(Stmt::K_3D_COLLISION_AS_CUBE, collisionAs<CollisionShape::Box>);
    t.add(Stmt::K_3D_COLLISION_AS_FACES, collisionAs<CollisionShape::Faces>);
}

void addCollisionFunctions(Runtime& rt)
{
    defineCollision(rt);
}

}  // namespace zx
