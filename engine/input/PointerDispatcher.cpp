/*
 * Turns one tick's pointer snapshot into hook calls on UI targets. A press stores its target in
 * `pressed`, tracking may set `dragged`, and the release reads both, so the three steps keep that
 * order even when a whole tap falls within one tick.
 */
#include "engine/input/PointerDispatcher.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/TopmostTarget.h"

namespace engine {

void PointerDispatcher::Poll() {
    input->Poll();
    // Input keeps a tick's press before its release.
    const InputSnapshot& now = input->Snapshot();
    if (now.pointer.Pressed()) {
        Press(now.pointerDownPosition);
    }
    // Held() is already false in the tick of the release, so that tick is tracked through
    // Released(): a jump of 30 pixels that ends in a release still counts as a drag.
    if (now.pointer.Held() || now.pointer.Released()) {
        Track(now.pointer.Released() ? now.pointerUpPosition : now.pointerPosition);
    }
    if (now.pointer.Released()) {
        Release(now.pointerUpPosition);
    }
}

PointerTarget* PointerDispatcher::TopmostAt(ScreenPoint point) const {
    return TopmostTargetAt(*world, point);
}

void PointerDispatcher::Press(ScreenPoint position) {
    PointerTarget* target = TopmostAt(position);
    // Over no target the handle becomes empty, so the coming release reaches nobody.
    pressed = target ? HandleOf(*target) : ObjectHandle<PointerTarget>();
    pressPosition = position;
    dragged = false;
    if (target) {
        input->TakePointerDown();
        target->SendDown(position);
    }
}

void PointerDispatcher::Track(ScreenPoint position) {
    // The distance is taken from the press: an offset of (6, 8) is exactly 10 and still a tap, (8,
    // 8) is about 11.3 and a drag. Coming back does not undo it; only the next press does.
    if (std::hypot(position.x - pressPosition.x, position.y - pressPosition.y) > kDragThreshold) {
        dragged = true;
    }
}

void PointerDispatcher::Release(ScreenPoint position) {
    const ObjectHandle<PointerTarget> target = pressed;
    pressed = {};
    if (!target || !target->IsActiveAndEnabled()) {
        return;
    }
    target->SendUp(position);
    if (dragged && target && target->DragCancelsClick()) {
        return;
    }
    // The up hook may have hidden or destroyed it.
    if (target && TopmostAt(position) == target.Get()) {
        target->SendClick(position);
    }
}

}  // namespace engine
