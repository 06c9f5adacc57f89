// The pointer targets' rectangles of one moment, for asking about many points at once.
#pragma once

#include <vector>

#include "engine/input/ScreenPoint.h"
#include "engine/input/ScreenRect.h"

namespace engine {

class PointerTarget;
class World;

/// The targets a press can reach now (active, enabled and interactable), each with its
/// screen rectangle, in the world's search order. Taken once, it answers for any number of
/// points without walking the world again; it goes stale when the world changes.
class TargetAreas {
  public:
    struct Area {
        PointerTarget* target;
        ScreenRect bounds;
    };

    explicit TargetAreas(const World& world);

    const std::vector<Area>& All() const { return areas; }

    /// Among the targets whose rectangle holds the point, the one of the highest draw order;
    /// of equal ones the last in the search order, as the later one is drawn over the
    /// earlier. Null when none is there.
    PointerTarget* TopmostAt(ScreenPoint point) const;

  private:
    std::vector<Area> areas;
};

}  // namespace engine
