/*
 * Converts a sprite's pixel cut into world units and texture fractions.
 */
#include "engine/render/Sprite.h"

namespace engine {

Vec2 Sprite::WorldSize() const {
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

Rect Sprite::UvRect() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const auto w = static_cast<float>(texture->width);
    const auto h = static_cast<float>(texture->height);
    // A 64 pixel wide cut at x 128 of a 256 pixel wide texture gives x 0.5, width 0.25.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
