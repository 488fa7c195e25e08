#pragma once
// The engine nodes behind SceneGraph and SceneObject, for the files of the
// 3D layer that talk to the engine (the view, the model reader).
#include <osg/Geode>
#include <osg/Group>
#include <osg/LightSource>
#include <osg/MatrixTransform>
#include <osg/Switch>
#include <memory>

#include "scene3d/SceneGraph.h"

namespace zx {

struct ObjectOutline;

struct SceneGraph::Nodes {
    osg::ref_ptr<osg::Group> top;          // what the viewer shows
    osg::ref_ptr<osg::LightSource> light;
    osg::ref_ptr<osg::Group> root;         // every 3D object of the scene hangs here
    osg::ref_ptr<osg::Switch> axes;        // on the root node, hidden at first
};

struct SceneObject::Nodes {
    osg::ref_ptr<osg::MatrixTransform> transform;  // position, rotation, scale
    // The kind's geometry, a child of the transform. Solids of one kind and
    // size share theirs, and objects share the default material: a statement
    // that changes either gives the object a copy of its own first.
    osg::ref_ptr<osg::Geometry> geometry;
    osg::ref_ptr<osg::Group> model;                // meshes and actors: the loaded model
    // The object's own geometry as collisions see it, measured when first
    // needed and again when it changes (scene3d/objects/ObjectCollision.cpp).
    std::shared_ptr<ObjectOutline> outline;
    osg::ref_ptr<osg::Node> text;                  // 3D texts
    osg::ref_ptr<osg::Switch> skyFaces;            // sky boxes: the six faces
};

}  // namespace zx
