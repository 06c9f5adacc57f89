// A point on the screen, in pixels from its top-left corner.
#pragma once

namespace engine {

/// Screen pixels: x grows to the right, y grows downwards. The camera turns it into world
/// coordinates.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(ScreenPoint a, ScreenPoint b) = default;
};

}  // namespace engine
