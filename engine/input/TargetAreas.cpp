/*
 * Walks the world once to list each reachable target with its rectangle, then answers a point by
 * one scan of that list, comparing the draw orders the targets have at that moment.
 */
#include "engine/input/TargetAreas.h"

#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"

namespace engine {

TargetAreas::TargetAreas(const World& world) {
    for (PointerTarget* target : world.FindComponents<PointerTarget>()) {
        if (target->IsActiveAndEnabled() && target->Interactable()) {
            areas.push_back({target, target->ScreenBounds()});
        }
    }
}

PointerTarget* TargetAreas::TopmostAt(ScreenPoint point) const {
    PointerTarget* topmost = nullptr;
    for (const Area& area : areas) {
        // The >= lets a later target replace an earlier one of equal order: of orders 3, 5, 5 the
        // third wins.
        if (area.bounds.Contains(point) &&
            (!topmost || area.target->DrawOrder() >= topmost->DrawOrder())) {
            topmost = area.target;
        }
    }
    return topmost;
}

}  // namespace engine
