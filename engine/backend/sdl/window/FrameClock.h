// The real time an interactive run measures its frames with.
#pragma once

namespace engine {

/// Seconds on a monotonic clock, and a way to wait; tests use a clock of their own.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    /// Seconds since some fixed moment; never goes back.
    virtual double Now() const = 0;
    /// Waits about `seconds`, rather less than more.
    virtual void SleepFor(double seconds) = 0;
};

}  // namespace engine
