// Where a 3D object stands: its placement turned into the engine's matrix,
// its direction, and turning it to face another object.
#include <cmath>

#include "scene3d/SceneGraph.h"
#include "scene3d/SceneNodes.h"
#include "scene3d/objects/ObjectFrames.h"

namespace zx {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

osg::Vec3d vec(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

osg::Matrixd placementRotation(const Placement& p)
{
    // Row vectors: roll first, then pitch, then turn.
    return osg::Matrixd::rotate(p.rotation[2] / kDegrees, osg::Vec3d(0, 0, 1)) *
           osg::Matrixd::rotate(p.rotation[0] / kDegrees, osg::Vec3d(1, 0, 0)) *
           osg::Matrixd::rotate(p.rotation[1] / kDegrees, osg::Vec3d(0, 1, 0));
}

osg::Matrixd fatherWorldMatrix(const osg::Node& node)
{
    osg::Matrixd m;
    for (const osg::Node* p = node.getNumParents() ? node.getParent(0) : nullptr; p;
         p = p->getNumParents() ? p->getParent(0) : nullptr)
        if (const osg::Transform* t = p->asTransform())
            if (const osg::MatrixTransform* mt = t->asMatrixTransform()) m = m * mt->getMatrix();
    return m;
}

osg::Matrixd objectWorldMatrix(const osg::MatrixTransform& node)
{
    return node.getMatrix() * fatherWorldMatrix(node);
}

void SceneObject::place(const Placement& p)
{
    placement_ = p;
    const osg::Matrixd m = osg::Matrixd::scale(p.scale[0], p.scale[1], p.scale[2]) * placementRotation(p) *
                           osg::Matrixd::translate(p.position[0], p.position[1], p.position[2]);
    nodes_->transform->setMatrix(m);
}

Vec3 SceneObject::direction() const
{
    const osg::Vec3d d = osg::Vec3d(0, 0, 1) * placementRotation(placement_);
    return {d.x(), d.y(), d.z()};
}

Vec3 SceneObject::worldPosition() const
{
    const osg::Vec3d p = osg::Vec3d(0, 0, 0) * objectWorldMatrix(*nodes_->transform);
    return {p.x(), p.y(), p.z()};
}

void SceneObject::pointAt(const SceneObject& target)
{
    const Vec3 from = worldPosition(), to = target.worldPosition();
    osg::Vec3d forward = vec(to) - vec(from);
    // In the father's space, where the placement's values live.
    const osg::Matrixd toFather = osg::Matrixd::inverse(fatherWorldMatrix(*nodes_->transform));
    forward = osg::Matrixd::transform3x3(forward, toFather);
    if (!(forward.length() > 1e-12) || !forward.valid()) return;  // on the target: stay as it is
    forward.normalize();
    const osg::Matrixd rotation = placementRotation(placement_);
    const osg::Vec3d candidates[] = {osg::Vec3d(0, 1, 0) * rotation, osg::Vec3d(0, 1, 0), osg::Vec3d(0, 0, 1),
                                     osg::Vec3d(1, 0, 0)};
    osg::Vec3d side;
    for (const osg::Vec3d& up : candidates) {
        side = up ^ forward;
        if (side.length() > 1e-6) break;
    }
    side.normalize();
    const osg::Vec3d up = forward ^ side;
    // Back to angles of Ry(turn)·Rx(pitch)·Rz(roll): forward is
    // (sin t cos p, -sin p, cos t cos p), and side.y / up.y give the roll.
    const double pitch = -std::asin(std::clamp(forward.y(), -1.0, 1.0));
    double turn, roll;
    if (std::cos(pitch) > 1e-6) {
        turn = std::atan2(forward.x(), forward.z());
        roll = std::atan2(side.y(), up.y());
    } else {
        turn = std::atan2(-side.z(), side.x());
        roll = 0;
    }
    Placement p = placement_;
    p.rotation = {float(pitch * kDegrees) + 0.0f, float(turn * kDegrees) + 0.0f, float(roll * kDegrees) + 0.0f};
    place(p);
}

void SceneObject::setVisible(bool visible)
{
    nodes_->transform->setNodeMask(visible ? ~0u : 0u);
}

}  // namespace zx
