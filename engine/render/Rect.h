// An axis-aligned rectangle given by its minimum corner and its size.
#pragma once

#include "engine/render/Vec2.h"

namespace engine {

/// The minimum corner is the bottom-left one in world and UI space (y up) and the top-left
/// one in texture pixels (y down); the rectangle itself does not care which.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    /// Edges included, so that a point on a border is inside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
