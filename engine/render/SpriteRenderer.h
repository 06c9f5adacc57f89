// Draws a sprite at its object's place, turned, scaled, tinted and flipped.
#pragma once

#include <array>

#include "engine/core/Cloneable.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The sprite's pivot sits at the object's world position; the object's rotation about z
/// and its scale (with its parents') apply. Flipping mirrors the picture about the pivot.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
  public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// The colour's alpha, for fades.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    /// Where the cut's top-left, top-right, bottom-right and bottom-left corners are in the
    /// world.
    std::array<Vec2, 4> WorldCorners() const;
    /// The smallest world rectangle around the drawn sprite.
    Rect Bounds() const;

    /// Nothing without a texture.
    std::optional<DrawItem> Draw(const Camera& camera) const override;

  private:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
