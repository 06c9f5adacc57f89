// The game's one event dispatcher, keyed by EventType and carrying any value.
#pragma once

#include <any>

#include "events/EventType.h"
#include "events/EventTypeComparer.h"
#include "events/PriorityEventDispatcher.h"

/// The game passes integers (the counts of hints, shuffles and extra time).
class EventDispatcher
    : public PriorityEventDispatcher<Vorp::EventType, std::any, Vorp::EventTypeComparer> {
  public:
    /// Made on first use and kept for the whole run. No other dispatcher object of these
    /// type arguments may be made: it would discard every registration.
    static EventDispatcher& Instance();

  private:
    EventDispatcher() = default;
};
