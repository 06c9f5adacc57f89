// The base of every behaviour attached to a GameObject, and its life-cycle hooks.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {

class GameObject;
class Transform;

/// A component belongs to exactly one GameObject, which owns it. The engine calls the
/// protected hooks through its own entry points, in this order:
/// - Awake once, when the component joins a live scene (added to a live object, or its
///   object enters a scene as the scene wakes or a clone is instantiated);
/// - OnEnable each time it becomes enabled in an object active in the hierarchy, and
///   OnDisable when that ends (also before OnDestroy);
/// - Start once, in the first tick's update pass that reaches it, just before its first
///   Update; then Update and LateUpdate each tick while enabled and active. Per-frame work
///   is opt-in: they run only for a component that asked with SetUpdates or
///   SetLateUpdates (usually in its constructor);
/// - OnDestroy once, at the end of the tick in which it or its object was destroyed (or
///   when a scene load or the loop's end takes it);
/// - OnApplicationPause(bool), OnApplicationFocus(bool) and OnApplicationQuit when the
///   application says so.
/// An exception escaping a hook is logged as an error naming the object and the
/// component, and the game goes on.
class Component : public RoutineOwner {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to.
    GameObject& Object() const { return *object; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !lifetime.Alive(); }
    std::weak_ptr<const bool> Liveness() const { return lifetime.Watch(); }
    /// Asks for (or stops) Update calls each tick; likewise LateUpdate.
    void SetUpdates(bool value) { updates = value; }
    void SetLateUpdates(bool value) { lateUpdates = value; }

    /// The class name in log lines; by default the demangled type name.
    virtual std::string TypeName() const;
    /// A copy for a cloned object, or null when this type cannot be copied (the clone then
    /// lacks it and a warning says so). Derive from Cloneable (Cloneable.h) to get one.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    /// Starts a routine owned by this component; its first step runs inside this call.
    /// It stops when the object is destroyed or deactivated, not when the component is
    /// disabled. On an inactive object nothing starts, a warning is logged and the handle
    /// is empty.
    RoutineHandle StartRoutine(Routine routine);
    std::string RoutineOwnerName() const override;

  protected:
    Component() = default;
    /// Copies the enabled flag, the per-frame requests and the message handlers; the copy
    /// belongs to no object and has not woken.
    Component(const Component& other)
        : enabled(other.enabled),
          updates(other.updates),
          lateUpdates(other.lateUpdates),
          handlers(other.handlers) {}

    /// Makes `SendMessage(name)` call `handler` on this component.
    template <class T>
    void OnMessage(std::string name, void (T::*handler)()) {
        handlers[std::move(name)] = [handler](Component& self) {
            (static_cast<T&>(self).*handler)();
        };
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;
    friend class GameLoop;

    void Wake(bool activeInHierarchy);
    // Inline, down to the hook's own call: (de)activating a tree calls them on each part.
    void Enable() {
        if (!enableNotified) {
            enableNotified = true;
            Guarded("OnEnable", [this] { OnEnable(); });
        }
    }
    void Disable() {
        if (enableNotified) {
            enableNotified = false;
            Guarded("OnDisable", [this] { OnDisable(); });
        }
    }
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool Receive(std::string_view message);
    void MarkDestroyed() { lifetime.End(); }
    /// Still to be started, or asked for per-frame calls.
    bool WantsTick() const { return !started || updates || lateUpdates; }

    template <class F>
    void Guarded(const char* hook, F&& call);
    void ReportThrow(const char* hook, const std::exception_ptr& error) const;

    GameObject* object = nullptr;  // the owner; set when attached
    Lifetime lifetime;
    bool enabled = true;
    bool updates = false;
    bool lateUpdates = false;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable was called and OnDisable not yet
    std::map<std::string, std::function<void(Component&)>, std::less<>> handlers;
};

// Small enough to be inlined into each hook's caller; the reporting stays out of line.
template <class F>
void Component::Guarded(const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        ReportThrow(hook, std::current_exception());
    }
}

}  // namespace engine
