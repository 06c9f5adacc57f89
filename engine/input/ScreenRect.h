// An axis-aligned rectangle on the screen, in pixels.
#pragma once

#include "engine/input/ScreenPoint.h"

namespace engine {

/// A rectangle given by its top-left corner and its size.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// The left and top edges are inside, the right and bottom ones outside, so a point on
    /// the border of two rectangles side by side belongs to exactly one.
    bool Contains(ScreenPoint point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine
