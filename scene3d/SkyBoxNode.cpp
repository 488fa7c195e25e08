#include "scene3d/SkyBoxNode.h"

#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Texture2D>
#include <osg/Transform>

namespace zx {

namespace {

// Keeps its children centred on the eye: however the camera moves, the box
// stays around it.
class AroundTheEye : public osg::Transform {
public:
    bool computeLocalToWorldMatrix(osg::Matrix& m, osg::NodeVisitor* nv) const override
    {
        if (nv && nv->getVisitorType() == osg::NodeVisitor::CULL_VISITOR) m.preMultTranslate(nv->getEyePoint());
        return true;
    }
    bool computeWorldToLocalMatrix(osg::Matrix& m, osg::NodeVisitor* nv) const override
    {
        if (nv && nv->getVisitorType() == osg::NodeVisitor::CULL_VISITOR) m.postMultTranslate(-nv->getEyePoint());
        return true;
    }
};

// The box has no bounds: it neither widens the camera's near and far planes
// nor is ever culled; depth clamping keeps it from being clipped by them.
class NoBounds : public osg::Drawable::ComputeBoundingBoxCallback {
public:
    osg::BoundingBox computeBound(const osg::Drawable&) const override { return {}; }
};

// Where each face lies, seen from inside: its centre, the picture's right and
// its up. Looking up or down, the screen's top is +Z or -Z (as the camera's
// view frame has it), so the top and bottom pictures are upright then.
struct FaceFrame {
    osg::Vec3 centre, right, up;
};
const FaceFrame kFaces[6] = {
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     // Top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},   // Bottom
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   // Left
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},     // Right
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},    // Front
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},    // Back
};

osg::ref_ptr<osg::Geometry> faceGeometry(const FaceFrame& f)
{
    osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> v = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec2Array> t = new osg::Vec2Array;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        v->push_back(f.centre + f.right * c[0] + f.up * c[1]);
        t->push_back(osg::Vec2((c[0] + 1) / 2, (c[1] + 1) / 2));
    }
    osg::ref_ptr<osg::Vec4Array> colour = new osg::Vec4Array;
    colour->push_back(osg::Vec4(1, 1, 1, 1));
    g->setVertexArray(v);
    g->setTexCoordArray(0, t);
    g->setColorArray(colour, osg::Array::BIND_OVERALL);
    g->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
    g->setComputeBoundingBoxCallback(new NoBounds);
    g->setCullingActive(false);
    return g;
}

}  // namespace

osg::ref_ptr<osg::Node> makeSkyBoxNode(osg::ref_ptr<osg::Switch>& faces)
{
    faces = new osg::Switch;
    for (const FaceFrame& f : kFaces) faces->addChild(faceGeometry(f), false);
    faces->setCullingActive(false);
    osg::ref_ptr<AroundTheEye> box = new AroundTheEye;
    box->setCullingActive(false);
    box->addChild(faces);
    osg::StateSet* ss = box->getOrCreateStateSet();
    const auto fixed = osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED;
    ss->setMode(GL_LIGHTING, fixed);
    ss->setMode(GL_FOG, fixed);
    ss->setMode(GL_CULL_FACE, fixed);
    ss->setMode(GL_BLEND, fixed);
    ss->setMode(GL_DEPTH_TEST, fixed);
    ss->setMode(GL_DEPTH_CLAMP, osg::StateAttribute::ON | osg::StateAttribute::PROTECTED);
    ss->setAttributeAndModes(new osg::Depth(osg::Depth::ALWAYS, 0, 1, false), osg::StateAttribute::ON |
                                                                                 osg::StateAttribute::PROTECTED);
    ss->setRenderBinDetails(-1, "RenderBin");
    return box;
}

void setSkyBoxFace(osg::Switch& faces, int face, osg::Image* picture)
{
    if (face < 0 || face >= static_cast<int>(faces.getNumChildren())) return;
    osg::Node* node = faces.getChild(static_cast<unsigned>(face));
    if (!picture) {
        faces.setValue(static_cast<unsigned>(face), false);
        return;
    }
    // A face of its own texture: loading it again replaces the picture.
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(picture);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    texture->setResizeNonPowerOfTwoHint(false);
    node->getOrCreateStateSet()->setTextureAttributeAndModes(0, texture, osg::StateAttribute::ON);
    faces.setValue(static_cast<unsigned>(face), true);
}

}  // namespace zx
