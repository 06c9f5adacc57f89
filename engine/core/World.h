// Everything live: the active scene, the objects kept across loads, routines and prefabs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoad.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

/// Owns the active scene and the scene of kept objects, the routines and the prefabs, and
/// carries out deferred destruction and scene loads for the loop. Searches cover the active
/// scene and then the kept objects, depth first in child order, and skip destroyed objects
/// and templates.
class World {
  public:
    using SceneBuilder = std::function<void(Scene& scene)>;
    /// Ticks an asynchronous load takes: its progress rises by a third at each tick's end.
    static constexpr int kAsyncLoadTicks = 3;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Registers or replaces the builder of a scene name.
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Replaces the active scene by a new one of that name: at the end of the current
    /// tick, or at once outside a tick. The old scene's objects are marked destroyed when
    /// the replacement happens, and get OnDisable and OnDestroy before the new scene
    /// wakes. False (and an error line) for an unknown name.
    bool LoadScene(std::string_view name);
    /// Like LoadScene, over kAsyncLoadTicks tick ends.
    SceneLoad LoadSceneAsync(std::string_view name);
    Scene& ActiveScene() const { return *active; }
    const std::string& ActiveSceneName() const { return active->Name(); }
    /// The objects that survive scene loads (see GameObject::KeepAcrossLoads).
    Scene& KeptObjects() { return kept; }

    /// A new root object in the active scene.
    GameObject& CreateObject(std::string name) { return active->CreateObject(std::move(name)); }
    /// A live copy of `original` under `parent` (or a root of the active scene), keeping
    /// the original's local values and active flag. Its components wake after the whole
    /// tree is copied.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// Instantiates the prefab of a resource path; null (and an error line) when none.
    GameObject* Instantiate(std::string_view prefabPath, GameObject* parent = nullptr);
    PrefabRegistry& Prefabs() { return prefabs; }

    /// The first object with the name that is active in the hierarchy.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// The first component of type T on an active object (or on any, with includeInactive);
    /// FindComponents gives all of them.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    /// Runs the routines of every object. Routines started here directly, without an
    /// owner, belong to no scene and outlive scene loads: the shared runner.
    RoutineScheduler& Routines() { return routines; }

    /// Calls `visit(GameObject&)` on each object in search order until it returns true.
    template <class Visit>
    void Walk(bool includeInactive, Visit&& visit) const;

  private:
    friend class GameObject;
    friend class GameLoop;

    using Doomed = std::variant<GameObject*, Component*>;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoad::State> state;
        int ticksLeft;
    };

    // A template, not a std::function: the loop walks the world every tick.
    template <class Visit>
    static bool WalkTree(GameObject& object, bool includeInactive, Visit& visit);
    void QueueDestroy(Doomed target) { destroyQueue.push_back(target); }
    /// The loop's end-of-tick steps: free what was destroyed, then carry out scene loads.
    void FreeDestroyed();
    void AdvanceLoads();
    void SetInTick(bool value) { inTick = value; }

    /// Destroys every object, with its hooks; the loop calls it while it is still current.
    void Shutdown();
    void Replace(const std::string& name);
    void Retire(Scene& scene);
    void FreeObject(GameObject& object);
    void FreeComponent(Component& component);

    RoutineScheduler routines;  // first: outlives the objects, which stop their routines
    PrefabRegistry prefabs;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::unique_ptr<Scene> active;
    Scene kept;
    std::vector<Doomed> destroyQueue;  // in order of Destroy calls
    std::optional<std::string> pendingLoad;
    std::vector<PendingLoad> asyncLoads;
    bool inTick = false;
    bool replacing = false;
};

template <class Visit>
void World::Walk(bool includeInactive, Visit&& visit) const {
    const Scene* const scenes[] = {active.get(), &kept};
    for (const Scene* scene : scenes) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (WalkTree(scene->Root(i), includeInactive, visit)) {
                return;
            }
        }
    }
}

template <class Visit>
bool World::WalkTree(GameObject& object, bool includeInactive, Visit& visit) {
    if (object.IsDestroyed() || (!includeInactive && !object.ActiveSelf())) {
        return false;
    }
    if (visit(object)) {
        return true;
    }
    // By index: a visit may add children.
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        if (WalkTree(*object.children[i], includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* World::FindComponent(bool includeInactive) const {
    T* found = nullptr;
    Walk(includeInactive, [&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    Walk(includeInactive, [&found](GameObject& object) {
        for (const auto& component : object.components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        return false;
    });
    return found;
}

}  // namespace engine
