/*
 * Builds a fresh TargetAreas for each call, so every query walks the whole world again.
 */
#include "engine/input/TopmostTarget.h"

#include "engine/input/TargetAreas.h"

namespace engine {

PointerTarget* TopmostTargetAt(const World& world, ScreenPoint point) {
    return TargetAreas(world).TopmostAt(point);
}

}  // namespace engine
