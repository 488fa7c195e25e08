#pragma once
// The engine node of a 3D text: the letters extruded 0.1 deep, in Liberation
// Sans, 1 unit high, written from the origin along +X, facing +Z.
#include <osg/Node>
#include <string>

namespace zx {

osg::ref_ptr<osg::Node> makeTextNode();
// Shows `latin1` (the runtime's Latin-1 bytes) on a node of makeTextNode.
void setTextNodeText(osg::Node& node, const std::string& latin1);

}  // namespace zx
