// A vertical scroll view: a viewport that shows a window onto taller content.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/input/ScreenPoint.h"

namespace engine {

class RectTransform;

/// Sits on the viewport's object beside its RectTransform; the content is the RectTransform
/// of the object's first child, which the view keeps pinned by its top edge to the
/// viewport's top edge and moves up and down. Everything below the viewport is drawn, and
/// hit, only inside it. The position is clamped so the content never leaves a gap at the
/// top or bottom. The pointer drags it when it goes down inside the viewport, and the mouse
/// wheel scrolls it while the pointer is over it. A disabled view neither drags nor scrolls.
class ScrollView : public Cloneable<ScrollView> {
  public:
    ScrollView() { SetUpdates(true); }

    /// 1 with the content's top at the viewport's top, 0 with its bottom at the bottom;
    /// 1 when the content fits.
    float VerticalNormalizedPosition() const;
    /// Clamped to 0..1.
    void SetVerticalNormalizedPosition(float value);
    /// Scrolls by wheel steps: positive towards the content's top.
    void Scroll(float wheelSteps);
    /// Reference pixels per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    /// How far the content can move, in reference pixels: its height beyond the viewport's.
    float ScrollableHeight() const;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    RectTransform* Content() const;
    /// Moves the content with the pointer: `screenDeltaY` pixels, down positive.
    void Drag(float screenDeltaY);
    /// Places the content `offset` reference pixels above its top position, clamped.
    void MoveContentTo(float offset);
    float ContentOffset() const;
    bool Contains(ScreenPoint point) const;
    /// Screen pixels per reference pixel.
    float Scale() const;

    float scrollSensitivity = 40.0f;
    bool dragging = false;
    ScreenPoint lastPointer;
};

}  // namespace engine
