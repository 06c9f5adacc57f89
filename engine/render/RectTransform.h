// Where a UI element sits in its parent's rectangle, and so on the screen.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/ScreenRect.h"
#include "engine/render/Rect.h"
#include "engine/render/Vec2.h"

namespace engine {

class Canvas;

/// Lays a UI element out in reference pixels, y up, inside the rectangle of its parent's
/// RectTransform, or of the whole canvas when the parent has none. On the canvas's own
/// object it is the whole canvas, whatever its values. The
/// anchors are fractions of that parent rectangle: apart they stretch the element, which
/// is then `sizeDelta` larger than the span between them; together they pin it. The
/// pivot is a fraction of the element itself and sits `anchoredPosition` away from its
/// anchors' point. UI elements are never turned or scaled by the object's transform.
class RectTransform : public Cloneable<RectTransform> {
  public:
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { anchorMin = value; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { anchorMax = value; }
    /// Pins the element to one point of its parent.
    void SetAnchor(Vec2 value) { anchorMin = anchorMax = value; }
    /// Both anchors at the parent's corners: the element stretches over it.
    void Stretch();
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }

    /// The element's own rectangle, in reference pixels about its pivot.
    Rect GetRect() const;
    /// The element's rectangle in its canvas, from the canvas's bottom-left corner.
    Rect CanvasRect() const;
    /// The element's rectangle on the screen, in pixels.
    ScreenRect GetScreenRect() const;
    /// A point given in the element's own coordinates (those of GetRect), on the screen.
    ScreenPoint LocalToScreen(Vec2 local) const;

  private:
    /// The whole of its canvas (or of the screen, without one), in canvas coordinates.
    Rect WholeCanvas() const;
    /// Screen pixels per reference pixel: its canvas's scale, or 1 without one.
    float Scale() const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
