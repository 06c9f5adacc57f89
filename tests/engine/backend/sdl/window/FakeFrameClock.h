// A frame clock for tests: time moves only when told to or when something sleeps.
#pragma once

#include <functional>
#include <vector>

#include "engine/backend/sdl/window/FrameClock.h"

namespace engine::test {

class FakeFrameClock : public FrameClock {
  public:
    double Now() const override { return now; }
    void SleepFor(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds;
        if (onSleep) {
            onSleep();
        }
    }

    double now = 0.0;
    std::vector<double> sleeps;
    /// Runs after each sleep, to make something happen meanwhile.
    std::function<void()> onSleep;
};

}  // namespace engine::test
