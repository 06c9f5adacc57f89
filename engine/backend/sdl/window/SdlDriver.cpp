#include "engine/backend/sdl/window/SdlDriver.h"

#include <SDL.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/backend/sdl/window/FrameClock.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Often enough to notice a resume or a close quickly, rarely enough to cost nothing.
constexpr double kPausedPoll = 0.05;

}  // namespace

SdlDriver::SdlDriver(GameLoop& loop, SdlWindow& window, Input& input, FrameClock& clock)
    : loop(&loop),
      window(&window),
      clock(&clock),
      pump(window, input),
      timer(clock.Now()),
      pacer(clock) {}

uint64_t SdlDriver::Run(uint64_t maxTicks) {
    uint64_t ticks = 0;
    timer.Restart(clock->Now());  // the time before the run is not game time
    while (ticks < maxTicks) {
        pump.Pump();
        // Also while paused, when no tick runs to see a quit signal.
        QuitSignals::QuitIfReceived();
        if (loop->QuitRequested()) {
            break;
        }
        if (Application::IsPaused()) {
            WaitWhilePaused();
            continue;
        }
        Frame();
        if (++ticks == 1) {
            // SDL starts with the window, a few milliseconds after the process: this is
            // how long the player waits for the first picture.
            Log::Info("SdlDriver : first frame shown " + std::to_string(SDL_GetTicks64()) +
                      " ms after SDL started");
        }
    }
    return ticks;
}

void SdlDriver::Frame() {
    const double deltaTime = timer.Next(clock->Now());
    window->Clear();
    loop->Tick(deltaTime);
    window->Present();
    if (!window->VSyncActive()) {
        pacer.Wait(Application::TargetFrameRate());
    }
}

void SdlDriver::WaitWhilePaused() {
    clock->SleepFor(kPausedPoll);
    // The time away is not game time.
    timer.Restart(clock->Now());
}

}  // namespace engine
