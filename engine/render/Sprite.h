// A picture cut from a texture, with its size in world units and its pivot.
#pragma once

#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/Vec2.h"

namespace engine {

/// A value: copying a sprite copies the cut, not the texture, which stays borrowed from
/// its store. A sprite without a texture draws nothing.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;  // borrowed from the texture store
    /// The cut in texture pixels, from the texture's top-left corner, y down.
    Rect rect;
    /// How many texture pixels make one world unit.
    float pixelsPerUnit = 100.0f;
    /// The point the sprite is placed and turned about: (0, 0) its bottom-left corner,
    /// (1, 1) its top-right one.
    Vec2 pivot{0.5f, 0.5f};

    bool HasTexture() const { return texture != nullptr; }
    /// The size in world units.
    Vec2 WorldSize() const;
    /// The cut in normalised texture coordinates, (0, 0) the texture's top-left corner.
    Rect UvRect() const;
};

}  // namespace engine
