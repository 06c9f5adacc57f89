// Runs the game loop in a window, at the pace of real time.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/backend/sdl/window/FramePacer.h"
#include "engine/backend/sdl/window/FrameTimer.h"
#include "engine/backend/sdl/window/SdlEventPump.h"

namespace engine {

class FrameClock;
class GameLoop;
class Input;
class SdlWindow;

/// The interactive counterpart of HeadlessDriver. Each frame: pump the events, measure the
/// real frame duration (capped by FrameTimer), clear the window, tick the loop (whose
/// FrameRenderer draws into the window), present, and sleep to hold
/// Application::TargetFrameRate() unless vsync already paces. While the application is
/// paused (minimised, in the background) it only waits for events and does not tick.
class SdlDriver {
  public:
    /// Borrows everything; each must outlive the driver.
    SdlDriver(GameLoop& loop, SdlWindow& window, Input& input, FrameClock& clock);

    /// Runs until the loop is asked to quit, or for at most `maxTicks` ticks; returns how
    /// many ticks ran.
    uint64_t Run(uint64_t maxTicks = std::numeric_limits<uint64_t>::max());

  private:
    void Frame();
    void WaitWhilePaused();

    GameLoop* loop;
    SdlWindow* window;
    FrameClock* clock;
    SdlEventPump pump;
    FrameTimer timer;
    FramePacer pacer;
};

}  // namespace engine
