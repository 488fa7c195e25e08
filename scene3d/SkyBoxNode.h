#pragma once
// The engine nodes of a sky box: six pictures on a box that follows the
// camera, drawn first, behind everything, neither lit nor fogged.
#include <osg/Image>
#include <osg/Switch>

namespace zx {

// The sky box; `faces` receives its six faces (Top, Bottom, Left, Right,
// Front, Back), all empty at first.
osg::ref_ptr<osg::Node> makeSkyBoxNode(osg::ref_ptr<osg::Switch>& faces);
// Shows `picture` on face `face` of `faces`, replacing what it showed.
void setSkyBoxFace(osg::Switch& faces, int face, osg::Image* picture);

}  // namespace zx
