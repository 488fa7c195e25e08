#pragma once
// The geometry of each primitive kind, built once per object: solids centred
// on their origin, cones and cylinders along Y, the torus ring in the X-Y
// plane, the plane in the X-Y plane facing +Z.
#include <osg/Geometry>
#include <osg/ref_ptr>

#include "scene3d/SceneGraph.h"

namespace zx::shapes {

osg::ref_ptr<osg::Geometry> box(double width, double height, double depth);
osg::ref_ptr<osg::Geometry> sphere(double radius);
osg::ref_ptr<osg::Geometry> cone(double height, double radius);
osg::ref_ptr<osg::Geometry> cylinder(double height, double bottomRadius, double topRadius);
osg::ref_ptr<osg::Geometry> torus(double majorRadius, double minorRadius);
osg::ref_ptr<osg::Geometry> dodecahedron();  // circumradius 1
osg::ref_ptr<osg::Geometry> teapot();        // 1 unit high, lid up, spout towards +X
osg::ref_ptr<osg::Geometry> plane(double width, double height, int xTiles, int yTiles);
osg::ref_ptr<osg::Geometry> line();          // empty; points are added later

}  // namespace zx::shapes
