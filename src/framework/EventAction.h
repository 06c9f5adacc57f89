// A listener of named events: one method bound to one object, comparable by both.
#pragma once

#include "framework/BaseEvent.h"

namespace Zarn::Events {

/// Made from a method `void C::M(const BaseEvent&)` and an object: two actions made anew
/// from the same method and the same object compare equal, so that a listener can be
/// stopped with a fresh copy of the one it started with. The object is borrowed: it must
/// outlive its registrations.
class EventAction {
  public:
    /// `EventAction::Of<&Listener::OnScore>(listener)`.
    template <auto Method, class Target>
    static EventAction Of(Target& target);

    void operator()(const BaseEvent& e) const { call(target, e); }
    bool operator==(const EventAction& other) const = default;

  private:
    using Call = void (*)(void* target, const BaseEvent& e);

    template <class M>
    struct MethodClass;
    template <class C>
    struct MethodClass<void (C::*)(const BaseEvent&)> {
        using Type = C;
    };

    EventAction(void* target, Call call) : target(target), call(call) {}

    void* target;  // the object, seen as the class that declares the method
    Call call;     // one function per method, so it names the method too
};

template <auto Method, class Target>
EventAction EventAction::Of(Target& target) {
    using Class = typename MethodClass<decltype(Method)>::Type;
    // Converted to the declaring class first, so that the identity does not depend on the
    // static type the caller happened to hold the object by.
    Class& self = target;
    return EventAction(
        &self, [](void* object, const BaseEvent& e) { (static_cast<Class*>(object)->*Method)(e); });
}

}  // namespace Zarn::Events
