/*
 * Holds the active scene and the kept one, and defers work that would disturb a running tick.
 * LoadScene inside a tick and LoadSceneAsync leave requests that AdvanceLoads hands to Replace,
 * which retires the old scene, runs the builder and wakes the result. Destroyed targets wait in
 * destroyQueue for FreeDestroyed. That queue and Retire both end in FreeObject, which runs the
 * destroy hooks before releasing memory, so queued pointers must be drained before their scene is
 * retired.
 */
#include "engine/core/World.h"

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace engine {

namespace {

constexpr const char* kKeptSceneName = "Kept";

}  // namespace

World::World() : active(std::make_unique<Scene>("", *this)), kept(kKeptSceneName, *this) {
    // Even the nameless first scene is woken, so objects created before any load are live.
    active->Wake();
    kept.Wake();
}

World::~World() {
    Shutdown();
}

void World::Shutdown() {
    FreeDestroyed();
    Retire(*active);
    Retire(kept);
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool World::LoadScene(std::string_view name) {
    if (!builders.contains(name)) {
        Log::Error("World::LoadScene : no scene named '" + std::string(name) + "'");
        return false;
    }
    // Inside a tick, or from a hook of a replacement under way, it waits its turn.
    if (inTick || replacing) {
        // One slot: a later request in the same tick replaces an earlier one.
        pendingLoad = std::string(name);
    } else {
        Replace(std::string(name));
    }
    return true;
}

SceneLoad World::LoadSceneAsync(std::string_view name) {
    auto state = std::make_shared<SceneLoad::State>();
    if (!builders.contains(name)) {
        Log::Error("World::LoadSceneAsync : no scene named '" + std::string(name) + "'");
        state->done = true;
        return SceneLoad(state);
    }
    asyncLoads.push_back({std::string(name), state, kAsyncLoadTicks});
    return SceneLoad(state);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    // The copy is dormant; its components wake only once the finished tree joins a parent or scene
    // below.
    std::unique_ptr<GameObject> copy = original.Copy();
    GameObject& made = *copy;
    if (parent) {
        parent->Adopt(std::move(copy));
    } else {
        active->roots.push_back(std::move(copy));
        made.EnterScene(active.get());
    }
    return made;
}

GameObject* World::Instantiate(std::string_view prefabPath, GameObject* parent) {
    const GameObject* prefab = prefabs.Load(prefabPath);
    if (!prefab) {
        Log::Error("World::Instantiate : no prefab at '" + std::string(prefabPath) + "'");
        return nullptr;
    }
    return &Instantiate(*prefab, parent);
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    Walk(false, [&](GameObject& object) {
        found = object.Name() == name ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    Walk(false, [&](GameObject& object) {
        found = object.CompareTag(tag) ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    Walk(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return false;
    });
    return found;
}

void World::FreeDestroyed() {
    // By index: OnDestroy may destroy more, which is freed in this same pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        // Copied out of the queue, because a hook that destroys more can reallocate the vector.
        const Doomed next = destroyQueue[i];
        if (auto* object = std::get_if<GameObject*>(&next)) {
            FreeObject(**object);
        } else {
            FreeComponent(*std::get<Component*>(next));
        }
    }
    destroyQueue.clear();
}

void World::AdvanceLoads() {
    for (PendingLoad& load : asyncLoads) {
        --load.ticksLeft;
        // With three ticks, the counter goes 2, 1, 0 and progress reads 1/3, 2/3, 1.
        load.state->progress = double(kAsyncLoadTicks - load.ticksLeft) / kAsyncLoadTicks;
    }
    while (!asyncLoads.empty() && asyncLoads.front().ticksLeft <= 0) {
        Replace(asyncLoads.front().name);
        asyncLoads.front().state->done = true;
        asyncLoads.front().state->succeeded = true;
        asyncLoads.erase(asyncLoads.begin());
    }
    // Runs after the asynchronous loads, so a plain LoadScene decides which scene ends up active.
    if (pendingLoad) {
        // The slot is emptied before Replace starts, so a request made by a hook during the
        // replacement is not lost.
        Replace(*std::exchange(pendingLoad, std::nullopt));
    }
}

void World::Replace(const std::string& name) {
    replacing = true;
    FreeDestroyed();  // nothing queued may point into the scene about to go
    Retire(*active);
    active = std::make_unique<Scene>(name, *this);
    Trace::Emit("scene", {{"name", name}});
    builders.at(name)(*active);
    active->Wake();
    replacing = false;
    // Outside a tick, a load requested by the builder or a hook follows at once; inside one it
    // stays for AdvanceLoads.
    if (!inTick && pendingLoad) {
        Replace(*std::exchange(pendingLoad, std::nullopt));
    }
}

void World::Retire(Scene& scene) {
    // Every root is marked before any is freed, so hooks run below already see the whole old tree
    // as destroyed.
    for (const auto& root : scene.roots) {
        root->MarkTree();
    }
    // A hook may still add roots to the dying scene; they go with it.
    while (!scene.roots.empty()) {
        // FreeObject takes the root out of this list, which is what ends the loop.
        FreeObject(*scene.roots.front());
    }
    scene.templates.clear();
}

void World::FreeObject(GameObject& object) {
    // It may have been moved under a destroyed parent without being marked itself.
    object.MarkSelf();
    // By index and with a fresh size, since a destroy hook may add components. This object's hooks
    // run before those of its children.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        object.components[i]->RunDestroy();
    }
    while (!object.children.empty()) {
        FreeObject(*object.children.front());
    }
    // The returned owner is discarded, which deletes the object; the reference is dead afterwards.
    object.Release();
}

void World::FreeComponent(Component& component) {
    component.RunDestroy();
    auto& list = component.Object().components;
    // Matched by address, as an object can hold several components of one type. The erase deletes
    // the component.
    std::erase_if(list, [&component](const auto& entry) { return entry.get() == &component; });
}

}  // namespace engine
