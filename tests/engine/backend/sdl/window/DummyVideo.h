// Runs window tests on SDL's dummy video driver, so that they need no display.
#pragma once

#include <cstdlib>

#include "engine/app/Application.h"

namespace engine::test {

/// Chooses the dummy driver before a window opens, and starts and ends with a fresh
/// Application.
class DummyVideo {
  public:
    DummyVideo() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Application::Reset();
    }
    ~DummyVideo() { Application::Reset(); }
};

}  // namespace engine::test
