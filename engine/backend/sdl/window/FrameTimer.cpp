/*
 * Measures each frame from the last reading; a backward clock gives 0, a 3-second stall 0.1.
 */
#include "engine/backend/sdl/window/FrameTimer.h"

#include <algorithm>

namespace engine {

double FrameTimer::Next(double now) {
    const double elapsed = now - previous;
    previous = now;
    return std::clamp(elapsed, 0.0, kMaxFrameDuration);
}

}  // namespace engine
