// The scene component that holds the listeners of events named by free text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/ObjectHandle.h"
#include "framework/BaseEvent.h"
#include "framework/EventAction.h"

namespace Zarn::Events {

/// One active manager in the loaded scenes serves the class-wide operations; its
/// registrations go with it when its scene is unloaded. Listeners are called in the order
/// they started listening; one started twice is called twice. A trigger calls the
/// listeners registered when it began, so a listener may start or stop listening to the
/// name being triggered without disturbing it. A listener's exception ends the trigger and
/// reaches the caller.
class EventManager : public engine::Cloneable<EventManager> {
  public:
    EventManager() = default;
    /// A copy starts without registrations: they belong to the original's listeners.
    EventManager(const EventManager& other) : Cloneable(other) {}

    /// The manager in use: the remembered one while it is not destroyed, else the first
    /// active one found in the loaded scenes. Null, with an error line, while none exists;
    /// the search is repeated on every use until one does.
    static EventManager* instance();

    /// Appends the listener to the name's list, without a duplicate test.
    static void StartListening(std::string_view eventName, EventAction listener);
    /// Removes the first registration equal to the listener. Does nothing, and searches
    /// for no manager, once the remembered one is gone.
    static void StopListening(std::string_view eventName, const EventAction& listener);
    /// Calls the listeners of `eventName` with `param`, whatever its own type.
    static void TriggerEvent(std::string_view eventName, const BaseEvent& param);
    /// Calls the listeners of `e.type` with `e`.
    static void TriggerEvent(const BaseEvent& e);

    /// Raise an event made by this manager (its sender and origin), untimed, carrying the
    /// one parameter given.
    void TriggerEvent(std::string_view type, std::shared_ptr<GeneralOptions> generalOptionsParam);
    void TriggerEvent(std::string_view type, int32_t intParam);
    void TriggerEvent(std::string_view type, float floatParam);
    void TriggerEvent(std::string_view type, std::string stringParam);
    void TriggerEvent(std::string_view type, ObjectRef objectParam);
    /// As the matching TriggerEvent, stamped with the game clock now.
    void TriggerTimedEvent(std::string_view type,
                           std::shared_ptr<GeneralOptions> generalOptionsParam);
    void TriggerTimedEvent(std::string_view type, int32_t intParam);
    void TriggerTimedEvent(std::string_view type, float floatParam);
    void TriggerTimedEvent(std::string_view type, std::string stringParam);
    void TriggerTimedEvent(std::string_view type, ObjectRef objectParam);
    /// Passes `e` on with this manager as sender; its origin stays.
    void ForwardTriggerEvent(const BaseEvent& e);

  private:
    using ListenerMap = std::map<std::string, std::vector<EventAction>, std::less<>>;

    /// The remembered manager when it is not destroyed, without a search.
    static EventManager* Remembered();
    void Call(std::string_view eventName, const BaseEvent& e) const;

    /// Made on the first lookup of this manager.
    std::optional<ListenerMap> eventDictionary;
    /// The manager in use, until it is destroyed.
    static inline engine::ObjectHandle<EventManager> eventManager;
};

}  // namespace Zarn::Events
