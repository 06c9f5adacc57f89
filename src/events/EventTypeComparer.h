// Key equality and hashing for the game's event dispatcher.
#pragma once

#include "events/EventType.h"

namespace Vorp {

class EventTypeComparer {
  public:
    bool Equals(EventType x, EventType y) const { return x == y; }
    int GetHashCode(EventType t) const { return static_cast<int>(t); }
};

}  // namespace Vorp
