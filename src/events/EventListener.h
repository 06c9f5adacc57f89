// A scene component that triggers a configured event when a named dispatcher event arrives.
#pragma once

#include <any>
#include <string>

#include "engine/core/Cloneable.h"
#include "events/CallbackList.h"
#include "events/EventType.h"

/// Registered with EventDispatcher::Instance() at priority 0 exactly while it is active.
/// A name that is no EventType member (the comparison is case-sensitive), or "NONE",
/// registers nothing and reports nothing.
class EventListener : public engine::Cloneable<EventListener> {
  public:
    /// Setting: the name of the EventType member to listen to, such as "TIME_CHANGE".
    std::string eventName;
    /// Setting: what to trigger when the event arrives.
    CallbackList handler;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// Ignores the key and the data.
    void OnEvent(Vorp::EventType key, const std::any& data);

    Vorp::EventType eventType = Vorp::EventType::NONE;
};
