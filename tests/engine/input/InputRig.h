// A loop with an Input polled each tick, and helpers to push events and read flags.
#pragma once

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"

namespace engine::test {

inline PointerEvent Mouse(PointerAction action, float x = 0, float y = 0, int64_t button = 0) {
    return PointerEvent{action, {x, y}, PointerDevice::Mouse, button};
}

inline PointerEvent Finger(PointerAction action, int64_t id, float x = 0, float y = 0) {
    return PointerEvent{action, {x, y}, PointerDevice::Touch, id};
}

struct InputRig {
    InputRig() { loop.SetInput(&input); }

    /// Runs one tick and gives the pointer's flags: "D" down, "U" up, "H" held at the end.
    std::string PointerAfterTick() {
        driver.RunFrames(1);
        std::string flags;
        flags += Input::PointerDown() ? "D" : "";
        flags += Input::PointerUp() ? "U" : "";
        flags += Input::PointerHeld() ? "H" : "";
        return flags;
    }

    GameLoop loop;
    Input input;
    HeadlessDriver driver{loop};
};

}  // namespace engine::test
