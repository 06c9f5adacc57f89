#include "engine/backend/sdl/window/SdlFrameClock.h"

#include <SDL_timer.h>

namespace engine {

SdlFrameClock::SdlFrameClock()
    : start(SDL_GetPerformanceCounter()),
      frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SdlFrameClock::Now() const {
    // Counting from the start keeps the double precise to well under a microsecond.
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
}

void SdlFrameClock::SleepFor(double seconds) {
    if (seconds > 0.0) {
        SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
    }
}

}  // namespace engine
