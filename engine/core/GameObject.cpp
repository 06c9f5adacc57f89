/*
 * Maintains the tree of objects and keeps hooks in step with it. A parent owns its children and a
 * scene owns its roots, so moving an object means passing a unique_ptr from one list to another.
 * Entering an awake scene wakes the tree, a change of activity enables or disables it, and
 * destruction marks it at once but leaves the freeing to the world. An object without a scene is a
 * template: it can be copied, but its components do not wake.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (!object->activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    const bool parentActive = !parent || parent->ActiveInHierarchy();
    activeSelf = value;
    // Below an inactive ancestor the flag is stored and no hook runs. For example, switching on a
    // child of an inactive parent sends nothing; OnEnable comes when the parent is switched on and
    // EnableTree reaches the child.
    if (!IsLive() || !parentActive || IsDestroyed()) {
        return;
    }
    if (value) {
        EnableTree();
    } else {
        DisableTree();
    }
}

GameObject& GameObject::CreateChild(std::string childName) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(childName)));
    GameObject& created = *child;
    Adopt(std::move(child));
    return created;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    // The reference stays good when the pointer moves into the list, and also when Awake adds
    // components and the vector reallocates. The component is listed before it wakes, so its own
    // Awake can find it on the object.
    Component& attached = *component;
    components.push_back(std::move(component));
    if (IsLive() && !IsDestroyed()) {
        attached.Wake(ActiveInHierarchy());
    }
    return attached;
}

void GameObject::SendMessage(std::string_view message) const {
    // By index: a handler may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Most components handle no message at all: no lookup for them.
        if (!components[i]->IsDestroyed() && !components[i]->handlers.empty()) {
            components[i]->Receive(message);
        }
    }
}

void GameObject::BroadcastMessage(std::string_view message) const {
    SendMessage(message);
    // The size is read again on each pass, so a child added by a handler at this level is reached
    // too.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->BroadcastMessage(message);
    }
}

RoutineHandle GameObject::StartRoutine(Routine routine) {
    if (!IsLive() || !ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("GameObject::StartRoutine : " + RoutineOwnerName() +
                     " is not active; the routine does not start");
        return {};
    }
    return GetWorld()->Routines().Start(std::move(routine), this);
}

void GameObject::StopAllRoutines() {
    World* world = GetWorld();
    // Skips the walk over the components when no owned routine exists. Children are not covered;
    // DisableTree and MarkTree visit them one by one.
    if (!world || !world->Routines().HasOwnedRoutines()) {
        return;
    }
    world->Routines().StopOwnedBy(*this);
    for (const auto& component : components) {
        world->Routines().StopOwnedBy(*component);
    }
}

void GameObject::Destroy(GameObject& target) {
    if (target.IsDestroyed()) {
        return;
    }
    if (!target.scene) {
        Log::Warning("GameObject::Destroy : '" + target.name +
                     "' is a template; it is not destroyed");
        return;
    }
    // The whole tree reports IsDestroyed as soon as this call returns, but its memory stays until
    // the world works through its queue, so callers further up the stack can still use their
    // references.
    target.MarkTree();
    target.GetWorld()->QueueDestroy(&target);
}

void GameObject::Destroy(Component& target) {
    if (target.IsDestroyed()) {
        return;
    }
    GameObject& owner = target.Object();
    if (!owner.scene) {
        Log::Warning("GameObject::Destroy : a component of template '" + owner.name +
                     "' is not destroyed");
        return;
    }
    owner.GetWorld()->Routines().StopOwnedBy(target);
    target.MarkDestroyed();
    owner.GetWorld()->QueueDestroy(&target);
}

void GameObject::KeepAcrossLoads(GameObject& target) {
    GameObject* root = &target;
    while (root->parent) {
        root = root->parent;
    }
    if (root != &target) {
        Log::Warning("GameObject::KeepAcrossLoads : '" + target.name +
                     "' is not a root; its root '" + root->name + "' is kept");
    }
    if (!root->scene || root->IsDestroyed()) {
        return;
    }
    Scene& kept = root->GetWorld()->KeptObjects();
    if (root->scene == &kept) {
        return;
    }
    // Release must come before EnterScene: it finds the owning list through `scene`, which
    // EnterScene overwrites.
    std::unique_ptr<GameObject> moved = root->Release();
    moved->EnterScene(&kept);
    kept.roots.push_back(std::move(moved));
}

World* GameObject::GetWorld() const {
    return scene ? &scene->GetWorld() : nullptr;
}

bool GameObject::IsLive() const {
    return scene && scene->IsAwake();
}

void GameObject::EnterScene(Scene* newScene) {
    // Read before the scene changes. A tree that was already live, such as one moved to the kept
    // objects, does not wake a second time.
    const bool wasLive = IsLive();
    // The whole tree gets its scene before the first Awake, so a hook that reaches for a child
    // finds it in the same scene.
    SetSceneTree(newScene);
    if (!wasLive && IsLive() && !IsDestroyed()) {
        WakeTree(ActiveInHierarchy());
    }
}

void GameObject::SetSceneTree(Scene* newScene) {
    scene = newScene;
    for (const auto& child : children) {
        child->SetSceneTree(newScene);
    }
}

void GameObject::WakeTree(bool activeInHierarchy) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->IsDestroyed()) {
            // Inactive objects are visited too: a child with activeSelf off under an active parent
            // passes false, so its components get Awake but not OnEnable.
            components[i]->Wake(activeInHierarchy);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->IsDestroyed()) {
            children[i]->WakeTree(activeInHierarchy && children[i]->activeSelf);
        }
    }
}

void GameObject::EnableTree() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->Enabled() && !components[i]->IsDestroyed()) {
            components[i]->Enable();
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child switched off on its own account stays off with everything below it.
        if (children[i]->activeSelf && !children[i]->IsDestroyed()) {
            children[i]->EnableTree();
        }
    }
}

void GameObject::DisableTree() {
    // Routines stop before OnDisable runs, and StartRoutine refuses new ones while the object is
    // inactive.
    StopAllRoutines();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Needs no check of the enabled flag: Disable acts when OnEnable was sent and not yet
        // answered by OnDisable.
        components[i]->Disable();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->activeSelf) {
            children[i]->DisableTree();
        }
    }
}

void GameObject::MarkTree() {
    MarkSelf();
    for (const auto& child : children) {
        child->MarkTree();
    }
}

void GameObject::MarkSelf() {
    StopAllRoutines();
    lifetime.End();
    for (const auto& component : components) {
        component->MarkDestroyed();
    }
}

std::unique_ptr<GameObject> GameObject::Copy() const {
    auto copy = std::unique_ptr<GameObject>(new GameObject(name));
    copy->tag = tag;
    copy->activeSelf = activeSelf;
    copy->transform.SetLocalPosition(transform.LocalPosition());
    copy->transform.SetLocalEulerAngles(transform.LocalEulerAngles());
    copy->transform.SetLocalScale(transform.LocalScale());
    for (const auto& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (std::unique_ptr<Component> cloned = component->Clone()) {
            // The copy constructor leaves the owner null, so it is set here. The copy has no scene
            // yet, so nothing wakes until it enters one.
            cloned->object = copy.get();
            copy->components.push_back(std::move(cloned));
        } else {
            Log::Warning("GameObject::Instantiate : " + component->RoutineOwnerName() +
                         " cannot be cloned; the copy lacks it");
        }
    }
    for (const auto& child : children) {
        if (!child->IsDestroyed()) {
            std::unique_ptr<GameObject> childCopy = child->Copy();
            childCopy->parent = copy.get();
            copy->children.push_back(std::move(childCopy));
        }
    }
    return copy;
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwningList() const {
    if (parent) {
        return &parent->children;
    }
    // Null means a template root, which is in no list.
    return scene ? &scene->roots : nullptr;
}

std::size_t GameObject::IndexIn(const std::vector<std::unique_ptr<GameObject>>& list) const {
    // From the back: an object moved or made a moment ago, such as a pooled clone, is last.
    auto found = std::find_if(list.rbegin(), list.rend(),
                              [this](const auto& entry) { return entry.get() == this; });
    // A reverse iterator counts from the end: in a list of 5, the last entry gives 5 - 1 = 4 and
    // the first gives 1 - 1 = 0. An object that is not in the list gives the list's size.
    return found == list.rend() ? list.size() : static_cast<std::size_t>(list.rend() - found) - 1;
}

std::unique_ptr<GameObject> GameObject::Release() {
    // The object must be in a list, so callers rule out template roots first. `parent` and `scene`
    // keep their old values for the caller to update, and the returned pointer is then the sole
    // owner.
    auto& list = *OwningList();
    auto found = list.begin() + IndexIn(list);
    std::unique_ptr<GameObject> released = std::move(*found);
    list.erase(found);
    return released;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
    // The parent is set before EnterScene because waking asks ActiveInHierarchy, which climbs
    // through it.
    child->parent = this;
    GameObject& adopted = *child;
    children.push_back(std::move(child));
    if (adopted.scene != scene) {
        adopted.EnterScene(scene);
    }
}

bool GameObject::MoveUnder(GameObject* newParent) {
    if (newParent == parent) {
        return false;
    }
    // Climbs from the new parent to its root. Meeting this object on the way would mean a loop in
    // which the tree owns itself.
    for (const GameObject* above = newParent; above; above = above->parent) {
        if (above == this) {
            Log::Warning("Transform::SetParent : '" + name + "' cannot go below itself");
            return false;
        }
    }
    // Refuses a template root, which has no list to leave, and a template's child asked to become
    // a root, since there is no scene to hold it.
    if (!OwningList() || (!newParent && !scene)) {
        Log::Warning("Transform::SetParent : template '" + name + "' keeps its place");
        return false;
    }
    if (IsDestroyed()) {
        return false;
    }
    // Taken before the move, because afterwards the old parents can no longer be asked.
    const bool wasActive = IsLive() && ActiveInHierarchy();
    std::unique_ptr<GameObject> self = Release();
    if (newParent) {
        newParent->Adopt(std::move(self));
    } else {
        parent = nullptr;
        scene->roots.push_back(std::move(self));
    }
    const bool isActive = IsLive() && ActiveInHierarchy();
    // Hooks run just when the move changed the activity. A sleeping tree put under a live, active
    // parent was already woken by Adopt; EnableTree then finds enableNotified set and sends no
    // second OnEnable.
    if (!IsDestroyed() && wasActive != isActive) {
        if (isActive) {
            EnableTree();
        } else {
            DisableTree();
        }
    }
    return true;
}

}  // namespace engine
