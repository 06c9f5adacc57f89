// Runs a loop without a window, at a fixed time step.
#pragma once

#include <cstdint>

namespace engine {

class GameLoop;

/// Ticks a loop with the same duration every time, so that a run is repeatable. Stops
/// early when the loop was asked to quit.
class HeadlessDriver {
  public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    /// Borrows the loop, which must outlive the driver.
    explicit HeadlessDriver(GameLoop& loop, double step = kDefaultStep);
    HeadlessDriver(GameLoop&& loop, double step = kDefaultStep) = delete;

    double Step() const { return step; }
    /// Runs n ticks; returns how many ran.
    uint64_t RunFrames(uint64_t n);
    /// Runs as many ticks as it takes for `seconds` of game time to pass.
    uint64_t RunFor(double seconds);

  private:
    GameLoop* loop;
    double step;
};

}  // namespace engine
