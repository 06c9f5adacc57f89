#include "engine/input/TopmostTarget.h"

#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"

namespace engine {

PointerTarget* TopmostTargetAt(const World& world, ScreenPoint point) {
    PointerTarget* topmost = nullptr;
    for (PointerTarget* target : world.FindComponents<PointerTarget>()) {
        if (target->HitBy(point) && (!topmost || target->DrawOrder() >= topmost->DrawOrder())) {
            topmost = target;
        }
    }
    return topmost;
}

}  // namespace engine
