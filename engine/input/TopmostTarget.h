// Which pointer target a press at a point would reach.
#pragma once

#include "engine/input/ScreenPoint.h"

namespace engine {

class PointerTarget;
class World;

/// Among the targets HitBy the point, the one of the highest draw order; of equal ones the
/// last in the world's search order, as the later one is drawn over the earlier. Null when
/// none is there.
PointerTarget* TopmostTargetAt(const World& world, ScreenPoint point);

}  // namespace engine
