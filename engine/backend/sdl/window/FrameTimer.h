// Turns clock readings into the durations of ticks.
#pragma once

namespace engine {

/// The real duration of each frame, capped so that a stall (a breakpoint, a window being
/// dragged) does not make the game clock jump ahead.
class FrameTimer {
  public:
    static constexpr double kMaxFrameDuration = 0.1;

    /// The first frame starts at `now`.
    explicit FrameTimer(double now) : previous(now) {}

    /// Seconds since the previous call (or the start), between 0 and kMaxFrameDuration.
    double Next(double now);
    /// Forgets the time since the previous frame, as after a pause.
    void Restart(double now) { previous = now; }

  private:
    double previous;
};

}  // namespace engine
