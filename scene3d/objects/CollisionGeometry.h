#pragma once
// Whether two collision shapes in world space touch: points, spheres,
// turned ellipsoids, turned boxes and triangle sets, each pair tested by its
// own geometry. Plain arithmetic, without the engine.
#include <vector>

#include "scene3d/SceneGraph.h"

namespace zx::collide {

struct Body {
    CollisionShape shape = CollisionShape::None;
    // The point; the centre of the sphere, the ellipsoid or the box.
    Vec3 centre;
    // Sphere: the radius.
    double radius = 0;
    // Ellipsoid and box: the half-extents as world vectors (the columns of
    // the map from the unit sphere or the unit cube).
    Vec3 axes[3];
    // Faces: the corners, three per triangle.
    std::vector<Vec3> triangles;
    // The world bounding box of the shape: bodies whose boxes are apart
    // never touch.
    Vec3 low, high;

    // Sets `low` and `high` from the shape.
    void bound();
};

// Whether `a` and `b` touch or overlap; a body without a shape touches
// nothing.
bool touch(const Body& a, const Body& b);

}  // namespace zx::collide
