#pragma once
// The state of the 3D family for one runtime: the scenes behind the SCENE3D
// objects, the 3D object table and the engine object of every 3D object.
// Reached from statement handlers with scene3DState(rt).
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <unordered_map>

#include "host/Runtime.h"
#include "scene3d/Object3DTable.h"
#include "scene3d/SceneGraph.h"

namespace zx {

class GuiState;

class Scene3DState : public RuntimeExtension {
public:
    explicit Scene3DState(Runtime& rt);
    ~Scene3DState() override;

    Runtime& rt;
    Object3DTable table;

    struct Scene {
        QPointer<QWidget> view;
        std::shared_ptr<SceneGraph> graph;
    };

    // The SCENE3D objects that exist. A scene deleted as an object (DELETE,
    // its form deleted) is noticed here: its 3D objects go with it.
    const std::map<int, Scene>& scenes();
    int sceneCount() { return static_cast<int>(scenes().size()); }
    // The scene of SCENE3D s, or nullptr.
    Scene* scene(int s);
    // The 3D target's scene, or nullptr when it does not exist.
    Scene* target();
    void addScene(int s, Scene scene) { scenes_[s] = std::move(scene); }

    // The engine object of an existing 3D object, or nullptr.
    SceneObject* engineObject(int n)
    {
        auto it = engine_.find(n);
        return it == engine_.end() ? nullptr : it->second.get();
    }
    // Registers object n of `kind`, made in the scene `s`, hung under its root.
    void add(int n, int s, std::unique_ptr<SceneObject> object);
    // Deletes object n; objects chained to it go back to their own scene's root.
    void deleteObject(int n);
    void deleteAll();
    // Before every run: no scenes, no objects, the table at its start.
    void reset();

private:
    void dropDeletedScenes();
    std::map<int, Scene> scenes_;
    std::unordered_map<int, std::unique_ptr<SceneObject>> engine_;
};

inline Scene3DState& scene3DState(Runtime& rt) { return rt.extension<Scene3DState>(); }

}  // namespace zx
