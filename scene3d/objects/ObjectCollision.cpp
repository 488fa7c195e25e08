// A 3D object's collision shape in world space, from its own geometry.
#include <osg/Geometry>
#include <osg/TriangleFunctor>
#include <algorithm>
#include <cmath>
#include <vector>

#include "scene3d/SceneGraph.h"
#include "scene3d/SceneNodes.h"
#include "scene3d/objects/CollisionGeometry.h"
#include "scene3d/objects/ObjectFrames.h"

namespace zx {

// What the geometry under an object's transform holds, in its own
// coordinates (chained objects left out).
struct ObjectOutline {
    std::vector<osg::BoundingSphere> measuredBounds;  // of the parts when measured
    bool empty = true;
    osg::Vec3d low, high;  // bounding box
    double radius = 0;     // farthest point from the box's centre
    std::vector<osg::Vec3> triangles;
};

namespace {

struct TriangleSink {
    std::vector<osg::Vec3>* out = nullptr;
    const osg::Matrixd* m = nullptr;
    void operator()(const osg::Vec3& a, const osg::Vec3& b, const osg::Vec3& c)
    {
        out->push_back(a * *m), out->push_back(b * *m), out->push_back(c * *m);
    }
};

// Gathers the points and triangles of the drawables met, through the
// transforms and the shown children of switches (an actor's current frame).
class OutlineCollector : public osg::NodeVisitor {
public:
    explicit OutlineCollector(ObjectOutline& out) : osg::NodeVisitor(TRAVERSE_ACTIVE_CHILDREN), out_(out) {}
    std::vector<osg::Vec3d> points;

    void apply(osg::Transform& t) override
    {
        const osg::Matrixd saved = m_;
        t.computeLocalToWorldMatrix(m_, this);
        traverse(t);
        m_ = saved;
    }

    void apply(osg::Drawable& d) override
    {
        if (const osg::Geometry* g = d.asGeometry())
            if (const auto* v = dynamic_cast<const osg::Vec3Array*>(g->getVertexArray())) {
                for (const osg::Vec3& p : *v) points.push_back(osg::Vec3d(p) * m_);
            }
        if (!d.asGeometry()) {
            const osg::BoundingBox& b = d.getBoundingBox();
            if (b.valid())
                for (unsigned i = 0; i < 8; ++i) points.push_back(osg::Vec3d(b.corner(i)) * m_);
        }
        osg::TriangleFunctor<TriangleSink> triangles;
        triangles.out = &out_.triangles;
        triangles.m = &m_;
        d.accept(triangles);
    }

private:
    ObjectOutline& out_;
    osg::Matrixd m_;
};

// The parts of an object: what hangs under its transform but the
// transforms of the objects chained to it.
template <class F>
void forEachPart(osg::MatrixTransform& t, F f)
{
    for (unsigned i = 0; i < t.getNumChildren(); ++i) {
        osg::Node* child = t.getChild(i);
        if (!dynamic_cast<osg::MatrixTransform*>(child)) f(*child);
    }
}

bool stillMeasured(const ObjectOutline& o, osg::MatrixTransform& t)
{
    size_t i = 0;
    bool same = true;
    forEachPart(t, [&](osg::Node& part) {
        same = same && i < o.measuredBounds.size() && o.measuredBounds[i] == part.getBound();
        ++i;
    });
    return same && i == o.measuredBounds.size();
}

void measure(ObjectOutline& o, osg::MatrixTransform& t)
{
    o = ObjectOutline{};
    OutlineCollector collector(o);
    forEachPart(t, [&](osg::Node& part) {
        o.measuredBounds.push_back(part.getBound());
        part.accept(collector);
    });
    if (collector.points.empty()) return;
    o.empty = false;
    o.low = o.high = collector.points[0];
    for (const osg::Vec3d& p : collector.points)
        for (int k = 0; k < 3; ++k) o.low[k] = std::min(o.low[k], p[k]), o.high[k] = std::max(o.high[k], p[k]);
    const osg::Vec3d centre = (o.low + o.high) * 0.5;
    for (const osg::Vec3d& p : collector.points) o.radius = std::max(o.radius, (p - centre).length());
}

Vec3 toVec3(const osg::Vec3d& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

void SceneObject::collisionBody(collide::Body& out)
{
    out.triangles.clear();
    osg::MatrixTransform& t = *nodes_->transform;
    if (!nodes_->outline) nodes_->outline = std::make_shared<ObjectOutline>();
    ObjectOutline& o = *nodes_->outline;
    if (o.measuredBounds.empty() || !stillMeasured(o, t)) measure(o, t);
    // Without geometry (a mesh not loaded yet) an object is its position.
    out.shape = o.empty && collisionShape_ != CollisionShape::Faces ? CollisionShape::Point : collisionShape_;
    const osg::Matrixd world = objectWorldMatrix(t);
    const osg::Vec3d centre = o.empty ? osg::Vec3d() : (o.low + o.high) * 0.5;
    out.centre = toVec3((out.shape == CollisionShape::Point ? osg::Vec3d() : centre) * world);
    // Where the object's own axes go in the world, scale included.
    osg::Vec3d axis[3];
    double longest = 0;
    for (int i = 0; i < 3; ++i) {
        axis[i] = osg::Matrixd::transform3x3(osg::Vec3d(i == 0, i == 1, i == 2), world);
        longest = std::max(longest, axis[i].length());
    }
    switch (out.shape) {
    case CollisionShape::Sphere: out.radius = o.radius * longest; break;
    case CollisionShape::Ellipsoid:
    case CollisionShape::Box: {
        // A flat object (a line, a plane) still gets some thickness, so that
        // its box can be turned back into the unit cube.
        const osg::Vec3d half = o.empty ? osg::Vec3d() : (o.high - o.low) * 0.5;
        const double floor = std::max({half.x(), half.y(), half.z(), 1e-5}) * 1e-4;
        for (int i = 0; i < 3; ++i) out.axes[i] = toVec3(axis[i] * std::max(half[i], floor));
        break;
    }
    case CollisionShape::Faces:
        out.triangles.reserve(o.triangles.size());
        for (const osg::Vec3& v : o.triangles) out.triangles.push_back(toVec3(osg::Vec3d(v) * world));
        break;
    default: break;
    }
    out.bound();
}

}  // namespace zx
