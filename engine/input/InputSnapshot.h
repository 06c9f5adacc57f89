// The input of one tick, as Input::Poll left it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/input/InputEvent.h"
#include "engine/input/PressState.h"
#include "engine/input/ScreenPoint.h"

namespace engine {

/// Plain data read by the queries of Input and by the UI's pointer dispatch.
struct InputSnapshot {
    PressState pointer;
    /// Where the pointer is: its latest position, kept from earlier ticks.
    ScreenPoint pointerPosition;
    /// Where this tick's press and release happened (meaningful only with the flag set).
    ScreenPoint pointerDownPosition;
    ScreenPoint pointerUpPosition;
    /// A UI target took this tick's press: the world under it must not see it.
    bool pointerDownTaken = false;
    /// The pointer went down, up or moved in this tick.
    bool pointerStirred = false;
    std::array<PressState, kKeyCount> keys;
    /// Wheel steps turned in this tick.
    float wheelSteps = 0.0f;

    const PressState& KeyState(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    PressState& KeyState(Key key) { return keys[static_cast<std::size_t>(key)]; }
};

}  // namespace engine
