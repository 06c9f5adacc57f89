// One button's state in a tick: pressed in it, released in it, held at its end.
#pragma once

namespace engine {

/// Tracks one button across ticks. A tick holds at most one press and one release, the
/// press first, so a quick tap (both within one tick) shows both flags and is never lost.
class PressState {
  public:
    /// Starts a tick: the pressed and released flags drop, held stays.
    void BeginTick() {
        pressed = false;
        released = false;
    }
    /// False once this tick has a release: a new press belongs to the next tick.
    bool CanPressThisTick() const { return !released; }
    /// A press while held (a repeat) changes nothing.
    void Press() {
        if (!held) {
            held = true;
            pressed = true;
        }
    }
    /// A release while not held changes nothing.
    void Release() {
        if (held) {
            held = false;
            released = true;
        }
    }

    bool Pressed() const { return pressed; }
    bool Released() const { return released; }
    bool Held() const { return held; }

  private:
    bool pressed = false;
    bool released = false;
    bool held = false;
};

}  // namespace engine
