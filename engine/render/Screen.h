// The size of the screen the game draws to, in pixels.
#pragma once

#include "engine/render/Vec2.h"

namespace engine {

/// Process-wide: the backend sets it when the window opens or changes size; cameras and
/// canvases read it. Until then it is a portrait 720 x 1280.
class Screen {
  public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// Both must be positive; other values are ignored with a warning.
    static void SetSize(float width, float height);
};

}  // namespace engine
