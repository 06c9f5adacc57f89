// The size of the game window, in window coordinates or in pixels.
#pragma once

namespace engine {

/// Width and height; which unit depends on who reports it (see SdlWindow).
struct WindowSize {
    int width = 0;
    int height = 0;

    friend bool operator==(WindowSize, WindowSize) = default;
};

}  // namespace engine
