// A scene object: a name, a tag, an active flag, a transform, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {

class Scene;
class World;

/// A scene owns its root objects; an object owns its children and its components. Objects
/// are made by Scene::CreateObject, CreateChild, Scene::CreateTemplate and instantiation,
/// never directly. An object is live when it belongs to a scene that has woken; objects of
/// a scene being built and templates are dormant: no hook runs for them.
class GameObject final : public RoutineOwner {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    /// The parent object, or null for a root.
    GameObject* Parent() const { return parent; }

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    /// Activating calls OnEnable on the enabled components of every object that becomes
    /// active in the hierarchy; deactivating calls OnDisable and stops their routines.
    void SetActive(bool value);

    /// The scene it belongs to; null for a template.
    Scene* GetScene() const { return scene; }
    bool IsTemplate() const { return scene == nullptr; }
    /// Destroy was called on it or an ancestor (it is freed at the end of the tick).
    bool IsDestroyed() const { return !lifetime.Alive(); }
    std::weak_ptr<const bool> Liveness() const { return lifetime.Watch(); }

    /// A new active child, last in order.
    GameObject& CreateChild(std::string childName);

    /// Adds a component built from the arguments; Awake and OnEnable run at once when the
    /// object is live (and active).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// The first component of type T (or derived from it) not destroyed, or null.
    template <class T>
    T* GetComponent() const;
    /// The first such component on this object or below it, depth first; inactive objects
    /// are searched only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return components.size(); }

    /// Calls the handler of that name on each component of this object that has one,
    /// enabled or not. Objects without a handler are not an error.
    void SendMessage(std::string_view message) const;
    /// SendMessage to this object and every object below it.
    void BroadcastMessage(std::string_view message) const;

    /// Starts a routine owned by the object itself; see Component::StartRoutine.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routines of the object and of its components.
    void StopAllRoutines();
    std::string RoutineOwnerName() const override { return "'" + name + "'"; }

    /// Marks the object and everything below it destroyed: handles turn empty, searches
    /// skip it and its routines stop now; OnDisable and OnDestroy run and the memory is
    /// freed at the end of the tick. A second call does nothing.
    static void Destroy(GameObject& target);
    /// Marks one component destroyed; it is removed at the end of the tick.
    static void Destroy(Component& target);
    /// Keeps the object's root (and all below it) when another scene is loaded.
    static void KeepAcrossLoads(GameObject& target);

  private:
    friend class Scene;
    friend class Transform;
    friend class World;
    friend class Component;
    friend class PrefabRegistry;
    friend class GameLoop;

    explicit GameObject(std::string name);

    World* GetWorld() const;
    bool IsLive() const;
    Component& Attach(std::unique_ptr<Component> component);
    void EnterScene(Scene* newScene);
    void SetSceneTree(Scene* newScene);
    void WakeTree(bool activeInHierarchy);
    void EnableTree();
    void DisableTree();
    void MarkTree();
    void MarkSelf();
    /// A dormant copy of this object and its subtree.
    std::unique_ptr<GameObject> Copy() const;
    /// The list that owns this object: its parent's children or its scene's roots; null
    /// for the root of a template, which its scene or the prefab registry holds.
    std::vector<std::unique_ptr<GameObject>>* OwningList() const;
    std::unique_ptr<GameObject> Release();
    void Adopt(std::unique_ptr<GameObject> child);
    bool MoveUnder(GameObject* newParent);
    std::size_t IndexIn(const std::vector<std::unique_ptr<GameObject>>& list) const;

    // What activating and deactivating a tree reads comes first, so that each object of
    // the tree costs one or two cache lines, not four.
    bool activeSelf = true;
    Lifetime lifetime;
    GameObject* parent = nullptr;  // the owner of this object, or null for a root
    Scene* scene = nullptr;        // the scene that (indirectly) owns this object
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
