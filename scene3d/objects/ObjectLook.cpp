// How a 3D object looks: its colour, opacity, line width, tiling and texture.
#include <osg/BlendFunc>
#include <osg/CullFace>
#include <osg/Depth>
#include <osg/LineWidth>
#include <osg/Material>
#include <osg/Texture2D>

#include "scene3d/SceneGraph.h"
#include "scene3d/SceneNodes.h"
#include "scene3d/Shapes.h"

namespace zx {

namespace {

// Marks a state set as an object's own, no longer the shared default.
const char* const kOwnLook = "own look";

bool isModelKind(Kind3D k) { return k == Kind3D::Mesh || k == Kind3D::Actor; }

// A loaded model brings materials and textures of its own: what a
// statement sets goes over them.
osg::StateAttribute::GLModeValue flagsFor(Kind3D k)
{
    return osg::StateAttribute::ON | (isModelKind(k) ? osg::StateAttribute::OVERRIDE : 0);
}

// The state set that statements change: the model's for meshes and actors,
// else the object's own copy of the look it shares.
osg::StateSet* lookOf(Kind3D kind, SceneObject::Nodes& n)
{
    if (isModelKind(kind)) return n.model->getOrCreateStateSet();
    osg::StateSet* ss = n.transform->getStateSet();
    if (kind == Kind3D::Line || (ss && ss->getName() == kOwnLook)) return ss;
    osg::ref_ptr<osg::StateSet> own =
        ss ? new osg::StateSet(*ss, osg::CopyOp::DEEP_COPY_STATEATTRIBUTES) : new osg::StateSet;
    own->setName(kOwnLook);
    n.transform->setStateSet(own);
    return own.get();
}

// The material of `ss`, made its own; a new one starts as the default grey.
osg::Material* materialOf(osg::StateSet* ss, Kind3D kind)
{
    auto* m = dynamic_cast<osg::Material*>(ss->getAttribute(osg::StateAttribute::MATERIAL));
    if (m) return m;
    osg::ref_ptr<osg::Material> fresh = new osg::Material;
    fresh->setColorMode(osg::Material::OFF);
    fresh->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(0.7f, 0.7f, 0.7f, 1));
    fresh->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0.7f, 0.7f, 0.7f, 1));
    fresh->setSpecular(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, 1));
    ss->setAttributeAndModes(fresh, flagsFor(kind));
    return fresh.get();
}

osg::Vec4Array* lineColours(SceneObject::Nodes& n)
{
    return n.geometry ? dynamic_cast<osg::Vec4Array*>(n.geometry->getColorArray()) : nullptr;
}

}  // namespace

void SceneObject::setColour(double red, double green, double blue)
{
    const osg::Vec3 c{float(red), float(green), float(blue)};
    if (kind_ == Kind3D::Line) {
        if (osg::Vec4Array* colours = lineColours(*nodes_)) {
            for (osg::Vec4& v : *colours) v = osg::Vec4(c, v.a());
            colours->dirty();
        }
        return;
    }
    // The emission colour alone would be added to the grey the light gives
    // (red would read as pink): the light reflects the colour itself, and a
    // quarter of it glows, so that the unlit sides keep their hue.
    osg::Material* m = materialOf(lookOf(kind_, *nodes_), kind_);
    const float alpha = m->getDiffuse(osg::Material::FRONT).a();
    m->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(c, 1));
    m->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(c, alpha));
    m->setEmission(osg::Material::FRONT_AND_BACK, osg::Vec4(c * 0.25f, 1));
}

void SceneObject::setOpacity(double alpha)
{
    osg::StateSet* ss = lookOf(kind_, *nodes_);
    const float a = float(alpha);
    if (kind_ == Kind3D::Line) {
        if (osg::Vec4Array* colours = lineColours(*nodes_)) {
            for (osg::Vec4& v : *colours) v.a() = a;
            colours->dirty();
        }
    } else {
        osg::Material* m = materialOf(ss, kind_);
        osg::Vec4 diffuse = m->getDiffuse(osg::Material::FRONT);
        diffuse.a() = a;
        m->setDiffuse(osg::Material::FRONT_AND_BACK, diffuse);
    }
    const auto flags = flagsFor(kind_);
    if (a < 1) {
        // Blended over what lies behind, drawn after the opaque objects and
        // from the back to the front; it hides nothing behind it. Its own
        // far side, lit from behind, would darken its near side: only the
        // faces towards the camera are drawn. The view's own alpha stays 1,
        // or the window would show it see-through.
        ss->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE), flags);
        ss->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0, 1, false), flags);
        ss->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
        if (kind_ != Kind3D::Line) ss->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), flags);
    } else {
        ss->setMode(GL_BLEND, osg::StateAttribute::OFF | (flags & osg::StateAttribute::OVERRIDE));
        ss->setMode(GL_CULL_FACE, osg::StateAttribute::OFF | (flags & osg::StateAttribute::OVERRIDE));
        ss->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0, 1, true), flags);
        ss->setRenderingHint(osg::StateSet::OPAQUE_BIN);
    }
}

void SceneObject::setLineWidth(int width)
{
    if (kind_ != Kind3D::Line) return;
    lookOf(kind_, *nodes_)->setAttributeAndModes(new osg::LineWidth(float(width)));
}

void SceneObject::setTiles(int u, int v)
{
    if (kind_ != Kind3D::Plane) return;
    tiles_ = {u, v};
    osg::ref_ptr<osg::Geometry> g = shapes::plane(10, 10, u, v);
    nodes_->transform->replaceChild(nodes_->geometry.get(), g.get());
    nodes_->geometry = g;
}

void SceneObject::setTexture(osg::Image* picture)
{
    if (kind_ == Kind3D::Line) return;
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(picture);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::REPEAT);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR_MIPMAP_LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    lookOf(kind_, *nodes_)->setTextureAttributeAndModes(0, texture, flagsFor(kind_));
}

}  // namespace zx
