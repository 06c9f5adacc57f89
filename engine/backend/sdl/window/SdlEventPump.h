// Delivers SDL's pending events to the engine once per frame.
#pragma once

#include "engine/backend/sdl/window/Gamepads.h"
#include "engine/backend/sdl/window/KeyCapReleases.h"

namespace engine {

class Input;
class SdlWindow;

/// Drains SDL's queue: input goes to the engine's Input, life-cycle notices to
/// Application (pause, resume, quit), and the fullscreen key to the window. Game
/// controllers are opened and closed as they come and go.
class SdlEventPump {
  public:
    /// Borrows both; they must outlive the pump.
    SdlEventPump(SdlWindow& window, Input& input) : window(&window), input(&input) {}

    /// Handles every event that is waiting, in order.
    void Pump();
    /// The game controllers open now.
    std::size_t GamepadCount() const { return gamepads.Count(); }

  private:
    SdlWindow* window;
    Input* input;
    Gamepads gamepads;
    KeyCapReleases keyCaps;
};

}  // namespace engine
