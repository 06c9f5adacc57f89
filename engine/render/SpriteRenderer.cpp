/*
 * Turns a sprite into a textured quad for the camera. WorldCorners lays the corners out around the
 * pivot and sends them through the transform; Draw projects them to the screen, and Bounds
 * encloses the same corners. Their order, top-left first, must stay in step with the texture
 * coordinates paired with them in Draw.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    const Vec2 size = sprite.WorldSize();
    // A 2 by 1 sprite with its pivot at (0.5, 0.5) spans -1 to 1 across and -0.5 to 0.5 up.
    const float left = -sprite.pivot.x * size.x;
    const float bottom = -sprite.pivot.y * size.y;
    const float mirrorX = flipX ? -1.0f : 1.0f;
    const float mirrorY = flipY ? -1.0f : 1.0f;
    const auto world = [&](float x, float y) {
        // Mirroring happens in local space, where the pivot is the origin, so the corners swap
        // sides and the texture coordinates need no change.
        const Vector3 point = GetTransform().TransformPoint({x * mirrorX, y * mirrorY, 0.0f});
        return Vec2{point.x, point.y};
    };
    const float right = left + size.x;
    const float top = bottom + size.y;
    return {world(left, top), world(right, top), world(right, bottom), world(left, bottom)};
}

Rect SpriteRenderer::Bounds() const {
    const auto corners = WorldCorners();
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<DrawItem> SpriteRenderer::Draw(const Camera& camera) const {
    if (!sprite.HasTexture()) {
        return std::nullopt;
    }
    SpriteDraw item{sprite.texture, sprite.rect, {}, color, flipX, flipY, {}};
    const auto world = WorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
        const ScreenPoint point = camera.WorldToScreen({world[i].x, world[i].y, 0.0f});
        item.corners[i] = {point.x, point.y};
    }
    const Rect uv = sprite.UvRect();
    // Texture y runs down, so the smallest v belongs to the top corners.
    const std::array<Vec2, 4> uvs{uv.Min(), Vec2{uv.XMax(), uv.y}, uv.Max(), Vec2{uv.x, uv.YMax()}};
    item.mesh.AddQuad({item.corners[0], color, uvs[0]}, {item.corners[1], color, uvs[1]},
                      {item.corners[2], color, uvs[2]}, {item.corners[3], color, uvs[3]});
    return item;
}

}  // namespace engine
