// The frame clock on SDL's high-resolution counter.
#pragma once

#include <cstdint>

#include "engine/backend/sdl/window/FrameClock.h"

namespace engine {

/// Counts from its creation; sleeps in whole milliseconds.
class SdlFrameClock : public FrameClock {
  public:
    SdlFrameClock();
    double Now() const override;
    void SleepFor(double seconds) override;

  private:
    uint64_t start;
    double frequency;
};

}  // namespace engine
