// The game clock as components read it.
#pragma once

#include <cstdint>

namespace engine {

/// The clock of the running loop. Before the first tick everything is zero; each tick adds
/// its duration to the game clock before any of its steps runs.
class Time {
  public:
    /// The duration of the current tick, in seconds.
    static double DeltaTime() { return deltaTime; }
    /// Game seconds since start: the sum of the durations of the ticks so far.
    static double Now() { return now; }
    /// Ticks so far, counting the current one.
    static uint64_t FrameCount() { return frameCount; }

  private:
    friend class GameLoop;
    static void Reset();
    static void Advance(double duration);

    static inline double deltaTime = 0.0;
    static inline double now = 0.0;
    static inline uint64_t frameCount = 0;
};

}  // namespace engine
