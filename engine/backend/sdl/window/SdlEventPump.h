// Delivers SDL's pending events to the engine once per frame.
#pragma once

namespace engine {

class Input;
class SdlWindow;

/// Drains SDL's queue: input goes to the engine's Input, life-cycle notices to
/// Application (pause, resume, quit), and the fullscreen key to the window.
class SdlEventPump {
  public:
    /// Borrows both; they must outlive the pump.
    SdlEventPump(SdlWindow& window, Input& input) : window(&window), input(&input) {}

    /// Handles every event that is waiting, in order.
    void Pump();

  private:
    SdlWindow* window;
    Input* input;
};

}  // namespace engine
