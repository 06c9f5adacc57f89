/*
 * Delivers named events to listeners through one manager component in the scene. The class-wide
 * operations reach it by a remembered handle; when that no longer resolves, starting and
 * triggering search the world again, while stopping does not. The member triggers wrap their
 * parameter in a BaseEvent with this manager as sender and then take the same class-wide path,
 * which looks up the name and calls each listener in turn.
 */
#include "framework/EventManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zarn::Events {

EventManager* EventManager::Remembered() {
    return eventManager.Get();
}

EventManager* EventManager::instance() {
    // The search below is the only place that sets the handle, and it also makes the dictionary,
    // so a remembered manager returned here already has one.
    if (EventManager* remembered = Remembered()) {
        return remembered;
    }
    engine::GameLoop* loop = engine::GameLoop::Current();
    EventManager* found = loop ? loop->GetWorld().FindComponent<EventManager>() : nullptr;
    // A failed search stores an empty handle, so the next use searches again.
    eventManager = found ? engine::HandleOf(*found) : engine::ObjectHandle<EventManager>();
    if (found == nullptr) {
        engine::Log::Error(
            "EventManager::instance : there needs to be one active EventManager on an object "
            "in the scene");
        return nullptr;
    }
    if (!found->eventDictionary) {
        found->eventDictionary.emplace();
    }
    return found;
}

void EventManager::StartListening(std::string_view eventName, EventAction listener) {
    EventManager* manager = instance();
    // Without a manager the registration is dropped, not queued: the listener has to start again
    // once a manager exists.
    if (manager == nullptr) {
        return;
    }
    ListenerMap& map = *manager->eventDictionary;
    // The map's transparent comparison finds the name without building a std::string; one is made
    // only when a new name is added.
    auto list = map.find(eventName);
    if (list == map.end()) {
        list = map.emplace(std::string(eventName), std::vector<EventAction>{}).first;
    }
    list->second.push_back(listener);
}

void EventManager::StopListening(std::string_view eventName, const EventAction& listener) {
    EventManager* manager = Remembered();
    if (manager == nullptr || !manager->eventDictionary) {
        return;
    }
    auto list = manager->eventDictionary->find(eventName);
    if (list == manager->eventDictionary->end()) {
        return;
    }
    std::vector<EventAction>& listeners = list->second;
    // One registration goes per call, so a listener started twice needs two stops. A list that
    // becomes empty stays in the map under its name.
    if (auto first = std::find(listeners.begin(), listeners.end(), listener);
        first != listeners.end()) {
        listeners.erase(first);
    }
}

void EventManager::TriggerEvent(std::string_view eventName, const BaseEvent& param) {
    if (EventManager* manager = instance()) {
        manager->Call(eventName, param);
    }
}

void EventManager::TriggerEvent(const BaseEvent& e) {
    TriggerEvent(e.type, e);
}

// Needs eventDictionary to be set; its only caller gets the manager from instance(), which ensures
// that.
void EventManager::Call(std::string_view eventName, const BaseEvent& e) const {
    auto list = eventDictionary->find(eventName);
    if (list == eventDictionary->end()) {
        return;
    }
    // A copy: listeners may change the registrations of this name while it runs.
    const std::vector<EventAction> listeners = list->second;
    // A listener stopped by an earlier one is still called in this run, because the copy still
    // holds it. Its object must therefore live until the loop ends.
    for (const EventAction& listener : listeners) {
        listener(e);
    }
}

void EventManager::TriggerEvent(std::string_view type,
                                std::shared_ptr<GeneralOptions> generalOptionsParam) {
    // `this` only fills in the sender. The listeners called are those of the manager that
    // instance() returns, which need not be this one.
    TriggerEvent(BaseEvent::CreateOptions(type, this, std::move(generalOptionsParam)));
}

void EventManager::TriggerEvent(std::string_view type, int32_t intParam) {
    // The simple events share one factory, so the parameters not given are passed as 0, 0.0f, ""
    // or an empty reference.
    TriggerEvent(BaseEvent::CreateSimple(type, this, intParam, 0.0f, "", {}));
}

void EventManager::TriggerEvent(std::string_view type, float floatParam) {
    TriggerEvent(BaseEvent::CreateSimple(type, this, 0, floatParam, "", {}));
}

void EventManager::TriggerEvent(std::string_view type, std::string stringParam) {
    TriggerEvent(BaseEvent::CreateSimple(type, this, 0, 0.0f, std::move(stringParam), {}));
}

void EventManager::TriggerEvent(std::string_view type, ObjectRef objectParam) {
    TriggerEvent(BaseEvent::CreateSimple(type, this, 0, 0.0f, "", objectParam));
}

void EventManager::TriggerTimedEvent(std::string_view type,
                                     std::shared_ptr<GeneralOptions> generalOptionsParam) {
    TriggerEvent(BaseEvent::CreateTimedOptions(type, this, std::move(generalOptionsParam)));
}

void EventManager::TriggerTimedEvent(std::string_view type, int32_t intParam) {
    TriggerEvent(BaseEvent::CreateTimedSimple(type, this, intParam, 0.0f, "", {}));
}

void EventManager::TriggerTimedEvent(std::string_view type, float floatParam) {
    TriggerEvent(BaseEvent::CreateTimedSimple(type, this, 0, floatParam, "", {}));
}

void EventManager::TriggerTimedEvent(std::string_view type, std::string stringParam) {
    TriggerEvent(BaseEvent::CreateTimedSimple(type, this, 0, 0.0f, std::move(stringParam), {}));
}

void EventManager::TriggerTimedEvent(std::string_view type, ObjectRef objectParam) {
    TriggerEvent(BaseEvent::CreateTimedSimple(type, this, 0, 0.0f, "", objectParam));
}

void EventManager::ForwardTriggerEvent(const BaseEvent& e) {
    // The new sender goes into a copy, so the event the caller holds is unchanged.
    TriggerEvent(BaseEvent::CloneWithNewSender(e, this));
}

}  // namespace Zarn::Events
