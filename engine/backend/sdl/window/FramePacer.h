// Holds a frame rate by sleeping when nothing else paces the frames.
#pragma once

namespace engine {

class FrameClock;

/// Sleeps out the rest of each frame. The deadlines follow one another at the frame
/// period, so short oversleeps even out; a run that falls behind by more than a frame
/// starts afresh instead of racing to catch up.
class FramePacer {
  public:
    /// Borrows the clock, which must outlive the pacer; the first frame starts now.
    explicit FramePacer(FrameClock& clock);
    FramePacer(FrameClock&& clock) = delete;

    /// Waits until this frame has lasted 1 / `framesPerSecond`; returns at once when
    /// `framesPerSecond` is not positive (as fast as possible).
    void Wait(int framesPerSecond);

  private:
    FrameClock* clock;
    double deadline;  // when the current frame ends
};

}  // namespace engine
