/*
 * Keeps the scenes, the 3D object table and the engine objects of one runtime in step. Scenes are
 * checked lazily: scenes(), scene() and target() first drop every entry whose GUI object is gone,
 * no longer a SCENE3D or bound to another widget, deleting its 3D objects. add hangs a new engine
 * object under its scene's root. deleteObject releases the table record, puts orphaned children
 * back under their own scene's root and then destroys the engine object.
 */
#include "scene3d/Scene3DState.h"

#include "gui/ObjectArgs.h"

namespace zx {

Scene3DState::Scene3DState(Runtime& runtime) : rt(runtime) {}

Scene3DState::~Scene3DState()
{
    // Engine objects leave their scenes before the scenes go.
    engine_.clear();
}

void Scene3DState::dropDeletedScenes()
{
    GuiState& gui = guiState(rt);
    for (auto it = scenes_.begin(); it != scenes_.end();) {
        const int s = it->first;
        GuiObject* o = gui.objects.find(s);
        // All three must hold: the number is still a SCENE3D, the QPointer has not turned null
        // through widget destruction, and the widget is the same, so a number reused by a new
        // SCENE3D drops the old scene.
        const bool alive = o && o->rec.kind == Kind::Scene3D && it->second.view && o->widget == it->second.view;
        if (alive) {
            ++it;
            continue;
        }
        // Objects go before the entry is erased, because deleteObject still looks the scene up to
        // notify it.
        for (int n : table.numbersInScene(s)) deleteObject(n);
        it = scenes_.erase(it);
    }
}

const std::map<int, Scene3DState::Scene>& Scene3DState::scenes()
{
    dropDeletedScenes();
    return scenes_;
}

Scene3DState::Scene* Scene3DState::scene(int s)
{
    dropDeletedScenes();
    auto it = scenes_.find(s);
    return it == scenes_.end() ? nullptr : &it->second;
}

Scene3DState::Scene* Scene3DState::target()
{
    const int s = guiState(rt).targets.scene3D;
    // Target 0 means no 3D target has been set.
    return s == 0 ? nullptr : scene(s);
}

void Scene3DState::add(int n, int s, std::unique_ptr<SceneObject> object)
{
    // When the scene is gone the object is still registered, but hangs under no root.
    if (auto it = scenes_.find(s); it != scenes_.end()) {
        object->attachToRoot(*it->second.graph);
        it->second.graph->notifyChanged();
    }
    engine_[n] = std::move(object);
}

void Scene3DState::deleteObject(int n)
{
    Object3DRecord* r = table.find(n);
    if (!r) return;
    const int ownScene = r->scene;
    // release unchains the children but keeps their records, so their scenes can still be read
    // below; a child whose scene is gone is detached.
    for (int child : table.release(n)) {
        SceneObject* c = engineObject(child);
        const Object3DRecord* cr = table.find(child);
        if (!c || !cr) continue;
        auto it = scenes_.find(cr->scene);
        if (it != scenes_.end()) c->attachToRoot(*it->second.graph);
        else c->detach();
    }
    // Destroying the SceneObject detaches its transform from its parent.
    engine_.erase(n);
    if (auto it = scenes_.find(ownScene); it != scenes_.end()) it->second.graph->notifyChanged();
}

void Scene3DState::deleteAll()
{
    // The numbers are copied into a vector first, so erasing records during the loop does not
    // disturb it.
    for (int n : table.existingNumbers()) deleteObject(n);
}

void Scene3DState::reset()
{
    deleteAll();
    // Also drops engine objects that no table record points to.
    engine_.clear();
    scenes_.clear();
    table.reset();
}

}  // namespace zx
