/*
 * Paces frames against a running deadline: at 50 frames per second the period is 0.02 s, and a
 * sleep that ends 0.003 s late makes the next wait shorter by that much.
 */
#include "engine/backend/sdl/window/FramePacer.h"

#include "engine/backend/sdl/window/FrameClock.h"

namespace engine {

FramePacer::FramePacer(FrameClock& clock) : clock(&clock), deadline(clock.Now()) {}

void FramePacer::Wait(int framesPerSecond) {
    const double now = clock->Now();
    if (framesPerSecond <= 0) {
        deadline = now;
        return;
    }
    const double period = 1.0 / framesPerSecond;
    deadline += period;
    if (deadline < now - period) {
        deadline = now;
        return;
    }
    if (deadline > now) {
        clock->SleepFor(deadline - now);
    }
}

}  // namespace engine
