/*
 * Builds and updates the OpenSceneGraph tree of one 3D scene and of each 3D object. A SceneGraph
 * holds a top group carrying the lighting state, a light source and a root group; the root holds
 * the axes switch and every unchained object. Setters store their value, change the nodes and call
 * notifyChanged; viewFrame turns the stored camera and point into a look-at frame. A SceneObject
 * wraps one object in a MatrixTransform holding its geometry, model group, text or sky box;
 * attaching always detaches first, so a transform has one parent at a time. Solid geometries and
 * the default grey look are shared through weak caches.
 */
#include "scene3d/SceneGraph.h"

#include <osg/Depth>
#include <osg/Fog>
#include <osg/LightModel>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Material>
#include <cmath>
#include <map>
#include <osg/observer_ptr>
#include <tuple>

#include "scene3d/ModelFiles.h"
#include "scene3d/SceneNodes.h"
#include "scene3d/Shapes.h"
#include "scene3d/SkyBoxNode.h"
#include "scene3d/TextNode.h"

namespace zx {

namespace {

// X red, Y green, Z blue: solid on the positive side, dotted on the negative.
osg::ref_ptr<osg::Switch> makeAxes()
{
    const float length = 10;
    osg::ref_ptr<osg::Switch> axes = new osg::Switch;
    // Child 0 is the positive half and child 1 the negative; both are added hidden, so the axes
    // stay off until showAxes(true).
    for (int negative = 0; negative < 2; ++negative) {
        osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
        osg::ref_ptr<osg::Vec3Array> v = new osg::Vec3Array;
        osg::ref_ptr<osg::Vec4Array> c = new osg::Vec4Array;
        const float end = negative ? -length : length;
        const osg::Vec3 ends[3] = {{end, 0, 0}, {0, end, 0}, {0, 0, end}};
        const osg::Vec4 colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        for (int i = 0; i < 3; ++i) {
            v->push_back(osg::Vec3()), v->push_back(ends[i]);
            c->push_back(colours[i]), c->push_back(colours[i]);
        }
        g->setVertexArray(v);
        g->setColorArray(c, osg::Array::BIND_PER_VERTEX);
        // Six vertices paired origin and end give three segments, one per axis.
        g->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 6));
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(g);
        osg::StateSet* ss = geode->getOrCreateStateSet();
        // PROTECTED keeps the axes unlit even if an ancestor sets lighting with OVERRIDE.
        ss->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
        if (negative) {
            // The stipple makes the negative half dotted.
            ss->setAttributeAndModes(new osg::LineStipple(2, 0x3333));
        }
        axes->addChild(geode, false);
    }
    return axes;
}

}  // namespace

SceneGraph::SceneGraph() : nodes_(std::make_unique<Nodes>())
{
    Nodes& n = *nodes_;
    n.top = new osg::Group;
    osg::StateSet* ss = n.top->getOrCreateStateSet();
    ss->setMode(GL_LIGHTING, osg::StateAttribute::ON);
    ss->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    // GL_LIGHT0 is enabled on top because the light source is a sibling of root, so its own state
    // does not reach the objects.
    ss->setMode(GL_LIGHT0, osg::StateAttribute::ON);
    osg::ref_ptr<osg::LightModel> model = new osg::LightModel;
    model->setAmbientIntensity(osg::Vec4(0.25f, 0.25f, 0.25f, 1));
    model->setTwoSided(true);  // open shapes (a plane seen from behind) stay lit
    ss->setAttributeAndModes(model);

    osg::ref_ptr<osg::Light> light = new osg::Light(0);
    // The light adds no ambient of its own; ambient comes only from the light model's 0.25 grey.
    light->setAmbient(osg::Vec4(0, 0, 0, 1));
    light->setDiffuse(osg::Vec4(1, 1, 1, 1));
    light->setSpecular(osg::Vec4(1, 1, 1, 1));
    n.light = new osg::LightSource;
    n.light->setLight(light);
    n.light->setLocalStateSetModes(osg::StateAttribute::ON);
    n.top->addChild(n.light);
    n.root = new osg::Group;
    n.top->addChild(n.root);
    n.axes = makeAxes();
    n.root->addChild(n.axes);
    // Applies the starting light_ value to the new light.
    setLight(light_);
}

SceneGraph::~SceneGraph() = default;

void SceneGraph::setCamera(Vec3 v)
{
    camera_ = v;
    notifyChanged();
}

void SceneGraph::setPoint(Vec3 v)
{
    point_ = v;
    notifyChanged();
}

void SceneGraph::setLight(Vec3 v)
{
    light_ = v;
    // w of 1 makes a positional light at v rather than a direction.
    nodes_->light->getLight()->setPosition(osg::Vec4(float(v.x), float(v.y), float(v.z), 1));
    notifyChanged();
}

void SceneGraph::showAxes(bool shown)
{
    // Both halves switch together.
    nodes_->axes->setValue(0, shown);
    nodes_->axes->setValue(1, shown);
    notifyChanged();
}

void SceneGraph::setFog(const FogSettings& fog)
{
    fog_ = fog;
    osg::StateSet* ss = nodes_->top->getOrCreateStateSet();
    osg::ref_ptr<osg::Fog> f = new osg::Fog;
    f->setMode(osg::Fog::LINEAR);
    f->setFogCoordinateSource(osg::Fog::FRAGMENT_DEPTH);
    // Equal distances would divide by zero in the fog equation.
    const float start = float(fog.start), least = 1e-4f * std::max(1.0f, std::abs(start));
    float end = float(fog.end);
    if (!(std::abs(end - start) >= least)) end = start + least;
    f->setStart(start);
    f->setEnd(end);
    f->setColor(osg::Vec4(float(fog.red), float(fog.green), float(fog.blue), 1));
    // The fog attribute is always stored; only GL_FOG is toggled, so turning fog off keeps its
    // settings.
    ss->setAttribute(f);
    ss->setMode(GL_FOG, fog.on ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
    notifyChanged();
}

void SceneGraph::viewFrame(Vec3& eye, Vec3& centre, Vec3& up) const
{
    // Non-finite coordinates become 0, so the look-at never receives NaN or infinity.
    auto finite = [](Vec3 v) {
        auto f = [](double d) { return std::isfinite(d) ? d : 0.0; };
        return Vec3{f(v.x), f(v.y), f(v.z)};
    };
    eye = finite(camera_);
    centre = finite(point_);
    up = {0, 1, 0};
    Vec3 d{centre.x - eye.x, centre.y - eye.y, centre.z - eye.z};
    const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The threshold grows with the eye's distance from the origin: at eye (1000, 0, 0) it is about
    // 1.001e-6.
    if (!(len > 1e-9 * (1 + std::abs(eye.x) + std::abs(eye.y) + std::abs(eye.z)))) {
        // On its point: look along -Z, as the camera does at the start.
        centre = {eye.x, eye.y, eye.z - 1};
        return;
    }
    // Straight above or below the point: Y cannot be up; -Z (or +Z) is.
    const double horizontal = std::hypot(d.x, d.z);
    // Example: eye (0, 10, 0) and point at the origin give d = (0, -10, 0), horizontal 0, so up
    // becomes (0, 0, -1).
    if (horizontal < 1e-6 * len) up = {0, 0, d.y < 0 ? -1.0 : 1.0};
}

// ---- objects --------------------------------------------------------------------

namespace {

// The geometry of a solid, shared by the solids of the same kind and size
// while any of them exists.
osg::ref_ptr<osg::Geometry> solidGeometry(Kind3D kind, ShapeSize size)
{
    // Weak pointers keyed by kind and size: a geometry is freed when its last solid goes, after
    // which lock fails and a new one is built.
    static std::map<std::tuple<Kind3D, double, double, double>, osg::observer_ptr<osg::Geometry>> shared;
    const auto key = std::make_tuple(kind, size.a, size.b, size.c);
    osg::ref_ptr<osg::Geometry> g;
    // lock fills g only while the geometry is still alive.
    if (auto it = shared.find(key); it != shared.end() && it->second.lock(g)) return g;
    switch (kind) {
    case Kind3D::Cube: g = shapes::box(size.a, size.a, size.a); break;
    case Kind3D::Box: g = shapes::box(size.a, size.b, size.c); break;
    case Kind3D::Sphere: g = shapes::sphere(size.a); break;
    case Kind3D::Cone: g = shapes::cone(size.a, size.b); break;
    case Kind3D::Torus: g = shapes::torus(size.a, size.b); break;
    case Kind3D::Cylinder: g = shapes::cylinder(size.a, size.b, size.c); break;
    case Kind3D::Dodecahedron: g = shapes::dodecahedron(); break;
    case Kind3D::Teapot: g = shapes::teapot(); break;
    // Kinds without solid geometry give null, and the constructor then adds no geometry.
    default: return nullptr;
    }
    // Dead entries are pruned only once the map passes 4096 entries, which keeps it bounded.
    if (shared.size() > 4096) std::erase_if(shared, [](const auto& e) { return !e.second.valid(); });
    // Only a weak pointer is stored; the returned g holds the reference.
    shared[key] = g.get();
    return g;
}

// An object chained to a textured or see-through father keeps its own look.
void stopInheritedLook(osg::StateSet& ss)
{
    // Explicit modes on the child's own state set take precedence over those inherited from the
    // father's transform.
    ss.setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
    ss.setMode(GL_BLEND, osg::StateAttribute::OFF);
    // Depth test LESS with depth writes on undoes a see-through father's depth settings.
    ss.setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0, 1, true));
}

// Light grey, as every new object is.
osg::ref_ptr<osg::StateSet> defaultLook()
{
    // A single state set serves every object with the default look while any of them holds it.
    static osg::observer_ptr<osg::StateSet> shared;
    osg::ref_ptr<osg::StateSet> ss;
    if (shared.lock(ss)) return ss;
    ss = new osg::StateSet;
    osg::ref_ptr<osg::Material> material = new osg::Material;
    // Colour mode off, so vertex colours do not replace the material.
    material->setColorMode(osg::Material::OFF);
    material->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4(0.7f, 0.7f, 0.7f, 1));
    material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0.7f, 0.7f, 0.7f, 1));
    material->setSpecular(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, 1));
    material->setEmission(osg::Material::FRONT_AND_BACK, osg::Vec4(0, 0, 0, 1));
    ss->setAttributeAndModes(material);
    stopInheritedLook(*ss);
    shared = ss.get();
    return ss;
}

}  // namespace

SceneObject::SceneObject(Kind3D kind, ShapeSize size) : kind_(kind), nodes_(std::make_unique<Nodes>())
{
    Nodes& n = *nodes_;
    n.transform = new osg::MatrixTransform;
    switch (kind) {
    case Kind3D::Plane: n.geometry = shapes::plane(10, 10, 2, 2); break;
    case Kind3D::Line: n.geometry = shapes::line(); break;
    case Kind3D::Mesh:
    case Kind3D::Actor:
        // Meshes and actors get an empty group that loadModel fills later.
        n.model = new osg::Group;
        n.transform->addChild(n.model);
        break;
    case Kind3D::Text:
        n.text = makeTextNode();
        n.transform->addChild(n.text);
        break;
    case Kind3D::SkyBox: n.transform->addChild(makeSkyBoxNode(n.skyFaces)); break;
    // The remaining kinds are solids; size is used only here.
    default: n.geometry = solidGeometry(kind, size); break;
    }
    if (n.geometry) n.transform->addChild(n.geometry);
    // Lines are drawn unlit at width 1, clearing inherited looks instead of taking the grey
    // material.
    if (kind == Kind3D::Line) {
        osg::StateSet* ss = n.transform->getOrCreateStateSet();
        ss->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        ss->setAttributeAndModes(new osg::LineWidth(1));
        stopInheritedLook(*ss);
    } else if (kind != Kind3D::SkyBox) {
        // The state set is shared, so editing it in place would change every object using it; sky
        // boxes get none.
        n.transform->setStateSet(defaultLook());
    }
}

SceneObject::~SceneObject()
{
    detach();
}

void SceneObject::detach()
{
    // keep holds a reference, so removing the last parent does not destroy the transform inside
    // the loop.
    osg::ref_ptr<osg::MatrixTransform> keep = nodes_->transform;
    // The parent list is copied because removeChild edits the live list.
    const osg::Node::ParentList parents = keep->getParents();
    for (osg::Group* p : parents) p->removeChild(keep.get());
}

void SceneObject::attachToRoot(SceneGraph& scene)
{
    detach();
    scene.nodes().root->addChild(nodes_->transform);
}

void SceneObject::attachTo(SceneObject& father)
{
    detach();
    father.nodes().transform->addChild(nodes_->transform);
}

void SceneObject::addLinePoint(Vec3 p)
{
    osg::Geometry* g = nodes_->geometry.get();
    if (!g) return;
    auto* v = static_cast<osg::Vec3Array*>(g->getVertexArray());
    v->push_back(osg::Vec3(float(p.x), float(p.y), float(p.z)));
    v->dirty();
    // The draw count follows the vertex count, so every added point is drawn; dirtyBound then lets
    // culling see it.
    static_cast<osg::DrawArrays*>(g->getPrimitiveSet(0))->setCount(static_cast<GLsizei>(v->size()));
    g->dirtyBound();
}

bool SceneObject::loadModel(const std::string& path)
{
    osg::ref_ptr<osg::Node> model = loadModelFile(path);
    // False when the file gives no model or the object has no model group; any earlier model then
    // stays.
    if (!model || !nodes_->model) return false;
    // An earlier model is removed, so a second load replaces it.
    nodes_->model->removeChildren(0, nodes_->model->getNumChildren());
    // A mesh shows the first frame of the shared model; an actor plays its own copy.
    nodes_->model->addChild(kind_ == Kind3D::Actor ? loopingCopy(*model) : model);
    // Lengths come from the shared model and are empty unless the file was a Quake II model.
    animations_ = zx::animationLengths(*model);
    return true;
}

void SceneObject::setText(const std::string& text)
{
    // Objects that are not texts have no text node, so the call does nothing.
    if (nodes_->text) setTextNodeText(*nodes_->text, text);
}

void SceneObject::setSkyFace(SkyFace face, osg::Image* picture)
{
    // The face value is passed on as an integer index; objects that are not sky boxes ignore the
    // call.
    if (nodes_->skyFaces) setSkyBoxFace(*nodes_->skyFaces, static_cast<int>(face), picture);
}

}  // namespace zx
