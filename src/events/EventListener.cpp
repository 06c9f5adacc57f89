/*
 * Ties a dispatcher registration to the component's active time and passes each matching event on
 * to the configured callbacks.
 */
#include "events/EventListener.h"

#include "events/EventDispatcher.h"

void EventListener::OnEnable() {
    eventType = Vorp::EventTypeFromName(eventName).value_or(Vorp::EventType::NONE);
    if (eventType != Vorp::EventType::NONE) {
        EventDispatcher::Instance().AddListener(
            eventType, EventDispatcher::Handler::Bind(this, &EventListener::OnEvent), 0);
    }
}

void EventListener::OnDisable() {
    // Tests the type stored at registration, not eventName, which may have changed since then.
    if (eventType != Vorp::EventType::NONE) {
        EventDispatcher::Instance().RemoveListener(
            eventType, EventDispatcher::Handler::Bind(this, &EventListener::OnEvent));
    }
}

void EventListener::OnEvent(Vorp::EventType /*key*/, const std::any& /*data*/) {
    handler.Invoke();
}
