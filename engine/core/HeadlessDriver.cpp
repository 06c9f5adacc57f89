#include "engine/core/HeadlessDriver.h"

#include <cmath>

#include "engine/core/GameLoop.h"

namespace engine {

namespace {

// 0.05 s at 1/60 is three ticks even though 0.05 / (1/60) rounds a hair above 3.
constexpr double kTickTolerance = 1e-9;

}  // namespace

HeadlessDriver::HeadlessDriver(GameLoop& loop, double step) : loop(&loop), step(step) {}

uint64_t HeadlessDriver::RunFrames(uint64_t n) {
    uint64_t ran = 0;
    while (ran < n && !loop->QuitRequested()) {
        loop->Tick(step);
        ++ran;
    }
    return ran;
}

uint64_t HeadlessDriver::RunFor(double seconds) {
    const double ticks = std::ceil(seconds / step - kTickTolerance);
    return RunFrames(ticks > 0 ? static_cast<uint64_t>(ticks) : 0);
}

}  // namespace engine
