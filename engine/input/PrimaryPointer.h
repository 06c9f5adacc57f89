// Which pointer events belong to the one pointer the game follows.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/input/InputEvent.h"

namespace engine {

/// What an event means for the pointer.
enum class PointerRole { Ignored, Press, Release, Move };

/// The game follows one pointer: mouse button 0, or the first touch, the finger that went
/// down while no other finger was down. While one of them holds the pointer the others
/// are ignored; a finger that went down meanwhile never becomes the pointer, and no finger
/// does until every finger has lifted. Mouse moves while the pointer is free move it
/// (hovering); other mouse buttons are ignored.
class PrimaryPointer {
  public:
    /// The event's role, with nothing recorded.
    PointerRole RoleOf(const PointerEvent& event) const;
    /// Records the event: which fingers are down and who holds the pointer.
    void Record(const PointerEvent& event);

  private:
    struct Holder {
        PointerDevice device;
        int64_t id;
    };

    bool HeldBy(PointerDevice device, int64_t id) const;
    PointerRole MouseRole(const PointerEvent& event) const;
    PointerRole TouchRole(const PointerEvent& event) const;

    std::optional<Holder> holder;  // while the pointer is held
    std::set<int64_t> fingersDown;
};

}  // namespace engine
