#pragma once
// The matrices of a 3D object's place in the engine's scene graph (row
// vectors, as the engine multiplies them).
#include <osg/Matrixd>
#include <osg/MatrixTransform>

#include "scene3d/SceneGraph.h"

namespace zx {

// The orientation of a placement alone.
osg::Matrixd placementRotation(const Placement& p);
// Local to world of what hangs under `node`: the product of the transforms
// above it.
osg::Matrixd fatherWorldMatrix(const osg::Node& node);
// Local to world of an object's own transform.
osg::Matrixd objectWorldMatrix(const osg::MatrixTransform& node);

}  // namespace zx
