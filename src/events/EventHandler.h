// The callback of a PriorityEventDispatcher: a method bound to its object.
#pragma once

#include <functional>
#include <string>

#include "events/MethodIdentity.h"

/// Called with the key and the data of an event. Two handlers are equal when they name
/// the same method on the same object, so a component can unregister with a handler made
/// anew instead of keeping the one it registered.
template <class K, class T>
class EventHandler {
  public:
    /// An empty handler; dispatchers refuse it.
    EventHandler() = default;

    /// `EventHandler::Bind(this, &Label::OnCountChanged)`; empty when either is null.
    template <class Target>
    static EventHandler Bind(Target* target, void (Target::*method)(K, const T&)) {
        EventHandler handler;
        if (target != nullptr && method != nullptr) {
            handler.identity = MethodIdentity::Of(*target, method);
            handler.call = [target, method](K key, const T& data) { (target->*method)(key, data); };
        }
        return handler;
    }

    bool Empty() const { return !call; }
    void operator()(K key, const T& data) const { call(key, data); }
    bool operator==(const EventHandler& other) const { return identity == other.identity; }
    std::string ToString() const { return identity.ToString(); }

  private:
    MethodIdentity identity;
    std::function<void(K, const T&)> call;
};
