/*
 * Holds one process-wide clock in static fields; Advance adds each tick's duration.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0;
    now = 0.0;
    frameCount = 0;
}

void Time::Advance(double duration) {
    deltaTime = duration;
    now += duration;
    ++frameCount;
}

}  // namespace engine
