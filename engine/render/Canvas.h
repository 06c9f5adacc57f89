// The root of a screen-space UI, laid out in reference pixels and scaled to the screen.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/render/Vec2.h"

namespace engine {

class GameObject;

/// Covers the whole screen, drawn over the world. The UI below it is laid out for the
/// reference resolution and scaled by the smaller of the two screen-to-reference ratios,
/// so the whole reference layout always fits on the screen; along the other axis the
/// canvas is longer than the reference. Canvases are drawn by sorting order (lower first),
/// then in search order; a canvas inside another one is drawn as part of it.
class Canvas : public Cloneable<Canvas> {
  public:
    /// The nearest canvas on the object or above it, or null.
    static Canvas* Of(const GameObject& object);
    /// The outermost canvas on the object or above it, or null: the one it is drawn with.
    static Canvas* RootOf(const GameObject& object);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// Both must be positive; other values are ignored with a warning.
    void SetReferenceResolution(Vec2 value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Screen pixels per reference pixel.
    float ScaleFactor() const;
    /// The screen's size in reference pixels.
    Vec2 Size() const;

  private:
    Vec2 referenceResolution{720.0f, 1280.0f};
    int sortingOrder = 0;
};

}  // namespace engine
