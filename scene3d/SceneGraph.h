#pragma once
// The 3D layer under the statements: one scene graph per SCENE3D (camera,
// light, root node, aim point, axes) and one engine object per 3D object.
// The statements reach the rendering engine only through these classes; the
// engine's own types stay in the .cpp files.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene3d/Object3DTable.h"

namespace osg {
class Image;
}

namespace zx {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

class SceneObject;

// Linear fog from `start` to `end` (distances from the eye) in a colour of
// fractions 0 to 1.
struct FogSettings {
    bool on = false;
    double start = 1, end = 1000;
    double red = 1, green = 1, blue = 1;
};

// One scene. Every change calls the change notification, which asks the
// scene's view for a repaint; nothing is drawn per statement.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    Vec3 camera() const { return camera_; }
    Vec3 point() const { return point_; }
    Vec3 light() const { return light_; }
    void setCamera(Vec3 v);
    void setPoint(Vec3 v);
    void setLight(Vec3 v);
    void showAxes(bool shown);
    const FogSettings& fog() const { return fog_; }
    void setFog(const FogSettings& fog);

    // The camera's view: eye, centre and up vector, always a valid frame
    // (a camera on its point or straight above it still looks somewhere).
    void viewFrame(Vec3& eye, Vec3& centre, Vec3& up) const;

    std::function<void()> changed;
    void notifyChanged() const { if (changed) changed(); }

    struct Nodes;
    Nodes& nodes() { return *nodes_; }

private:
    Vec3 camera_{0, 0, 5}, point_{0, 0, 0}, light_{0, 0, 5};
    FogSettings fog_;
    std::unique_ptr<Nodes> nodes_;
};

namespace collide {
struct Body;
}

// Where an object stands relative to its father (or its scene), each value
// kept in single precision: position, the pitch (about X), turn (about Y)
// and roll (about Z) in degrees, and the scale. The orientation is
// Ry(turn)·Rx(pitch)·Rz(roll), applied after the scale.
struct Placement {
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> rotation{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
};

// The shape an object collides with, in world space.
enum class CollisionShape : uint8_t { None, Point, Sphere, Ellipsoid, Box, Faces };

// Geometry of a new object; which values count depends on the kind.
struct ShapeSize {
    double a = 1, b = 1, c = 1;
};

// The engine object of one 3D object: a transform (position, rotation,
// scale) holding the kind's geometry, a material and, for meshes and actors,
// the loaded model.
class SceneObject {
public:
    SceneObject(Kind3D kind, ShapeSize size);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Kind3D kind() const { return kind_; }
    // Hangs the object under the root node of `scene`, or under `father`,
    // leaving where it hung before.
    void attachToRoot(SceneGraph& scene);
    void attachTo(SceneObject& father);
    // Takes the object out of the scene graph.
    void detach();
    // Lines: one more node.
    void addLinePoint(Vec3 p);
    // Meshes and actors: the model of `path` replaces the one shown. False,
    // with the old model kept, when the file cannot be used.
    bool loadModel(const std::string& path);
    // Actors: the frames of each animation of the loaded model, in file
    // order; empty before a model with animations is loaded.
    const std::vector<int>& animationLengths() const { return animations_; }
    // 3D texts: the text shown (Latin-1 bytes).
    void setText(const std::string& text);
    // Sky boxes: the picture of a face, which replaces the one shown.
    enum class SkyFace { Top, Bottom, Left, Right, Front, Back };
    void setSkyFace(SkyFace face, osg::Image* picture);

    // Placement (scene3d/objects/ObjectPlacement.cpp).
    const Placement& placement() const { return placement_; }
    void place(const Placement& p);
    // The unit vector the object faces: its orientation applied to +Z,
    // relative to its father.
    Vec3 direction() const;
    // The object's origin in world space.
    Vec3 worldPosition() const;
    // Turns the object to face `target` in world space, keeping its own up
    // direction as far as possible.
    void pointAt(const SceneObject& target);
    void setVisible(bool visible);

    // Looks (scene3d/objects/ObjectLook.cpp). Components are 0 to 1.
    void setColour(double red, double green, double blue);
    void setOpacity(double alpha);
    void setLineWidth(int width);
    std::array<int, 2> tiles() const { return tiles_; }
    void setTiles(int u, int v);
    void setTexture(osg::Image* picture);

    // Collisions (scene3d/objects/ObjectCollision.cpp).
    CollisionShape collisionShape() const { return collisionShape_; }
    void setCollisionShape(CollisionShape s) { collisionShape_ = s; }
    // The object's shape in world space, for collide::touch.
    void collisionBody(collide::Body& out);

    struct Nodes;
    Nodes& nodes() { return *nodes_; }

private:
    Kind3D kind_;
    std::unique_ptr<Nodes> nodes_;
    Placement placement_;
    CollisionShape collisionShape_ = CollisionShape::None;
    std::array<int, 2> tiles_{2, 2};
    std::vector<int> animations_;
};

}  // namespace zx
