/*
 * Builds event records through a few factories that all end in Create, the one place where a new
 * record's fields are set. The simple and options factories differ only in what they leave at its
 * default, and the timed ones replace time 0 with the current clock. A record that is passed on is
 * copied by CloneWithNewSender, so the one received is never altered.
 */
#include "framework/BaseEvent.h"

#include <utility>

#include "engine/core/Time.h"

namespace Zarn::Events {

namespace {

// Narrows the clock to the float the record stores. Precision falls as the clock grows: from 16384
// seconds on, neighbouring values are 1/512 second apart.
float EventClockNow() {
    return static_cast<float>(engine::Time::Now());
}

}  // namespace

BaseEvent BaseEvent::Create(std::string_view type, float time, ObjectRef sender, ObjectRef origin,
                            int32_t intParam, float floatParam, std::string stringParam,
                            ObjectRef objectParam,
                            std::shared_ptr<GeneralOptions> generalOptionsParam) {
    BaseEvent e;
    // The text is copied into the record, so the caller's view need not outlive the call.
    e.type = type;
    e.time = time;
    e.intParam = intParam;
    e.floatParam = floatParam;
    e.stringParam = std::move(stringParam);
    e.objectParam = objectParam;
    // The record takes a share in the options, and copies of the record point to the same options
    // object.
    e.generalOptionsParam = std::move(generalOptionsParam);
    e.sender = sender;
    e.origin = origin;
    return e;
}

BaseEvent BaseEvent::CreateSimple(std::string_view type, ObjectRef sender, int32_t intParam,
                                  float floatParam, std::string stringParam,
                                  ObjectRef objectParam) {
    // The sender is passed twice because whoever raises an event is also its origin.
    return Create(type, 0.0f, sender, sender, intParam, floatParam, std::move(stringParam),
                  objectParam, nullptr);
}

BaseEvent BaseEvent::CreateTimedSimple(std::string_view type, ObjectRef sender, int32_t intParam,
                                       float floatParam, std::string stringParam,
                                       ObjectRef objectParam) {
    return Create(type, EventClockNow(), sender, sender, intParam, floatParam,
                  std::move(stringParam), objectParam, nullptr);
}

BaseEvent BaseEvent::CreateOptions(std::string_view type, ObjectRef sender,
                                   std::shared_ptr<GeneralOptions> generalOptionsParam) {
    return Create(type, 0.0f, sender, sender, 0, 0.0f, "", {}, std::move(generalOptionsParam));
}

BaseEvent BaseEvent::CreateTimedOptions(std::string_view type, ObjectRef sender,
                                        std::shared_ptr<GeneralOptions> generalOptionsParam) {
    return Create(type, EventClockNow(), sender, sender, 0, 0.0f, "", {},
                  std::move(generalOptionsParam));
}

// Only the copy changes. If A raises an event and B and then C pass it on, the last record has
// sender C, origin A and the time A gave it.
BaseEvent BaseEvent::CloneWithNewSender(const BaseEvent& e, ObjectRef sender) {
    BaseEvent copy = e;
    copy.sender = sender;
    return copy;
}

}  // namespace Zarn::Events
