// A weak reference to an object or component that knows when its target was destroyed.
#pragma once

#include <memory>

namespace engine {

/// Refers to a GameObject or a Component without owning it. From the moment the target is
/// destroyed (Destroy marks it; it is freed at the end of the tick) Get() returns null.
template <class T>
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(T* target, std::weak_ptr<const bool> alive)
        : target(target), flag(alive.lock().get()), alive(std::move(alive)) {}

    /// The target, or null when it was destroyed (or the handle is empty). Objects live on
    /// the main thread, so a token that has not expired cannot go away during this read:
    /// no lock of the token (an atomic exchange) is needed.
    T* Get() const { return !alive.expired() && *flag ? target : nullptr; }
    bool IsDestroyed() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

  private:
    T* target = nullptr;         // valid while the token says alive
    const bool* flag = nullptr;  // the token's value, readable while it has not expired
    std::weak_ptr<const bool> alive;
};

/// A handle to an object or component: `auto card = HandleOf(object);`.
template <class T>
ObjectHandle<T> HandleOf(T& target) {
    return ObjectHandle<T>(&target, target.Liveness());
}

}  // namespace engine
