/*
 * Scrolls content by moving its RectTransform inside the viewport. The position is not stored
 * here: it is read back from the content's anchored y, and drag, wheel and normalized position all
 * write it through MoveContentTo, which clamps it. Update turns input into those moves once per
 * call, wheel first and then drag. Between calls only the drag flag and the last pointer position
 * are kept.
 */
#include "engine/render/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Clipping.h"
#include "engine/render/RectTransform.h"

namespace engine {

RectTransform* ScrollView::Content() const {
    const Transform& transform = GetTransform();
    if (transform.ChildCount() == 0) {
        return nullptr;
    }
    return transform.GetChild(0).Object().GetComponent<RectTransform>();
}

float ScrollView::ScrollableHeight() const {
    const RectTransform* viewport = Object().GetComponent<RectTransform>();
    const RectTransform* content = Content();
    if (!viewport || !content) {
        return 0.0f;
    }
    // Content shorter than the viewport gives zero, which pins it to the top in every clamp that
    // uses this range.
    return std::max(0.0f, content->GetRect().height - viewport->GetRect().height);
}

float ScrollView::ContentOffset() const {
    const RectTransform* content = Content();
    return content ? std::clamp(content->AnchoredPosition().y, 0.0f, ScrollableHeight()) : 0.0f;
}

void ScrollView::MoveContentTo(float offset) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    // With anchors and pivot on the top edge, the anchored y is the distance the content is
    // lifted. The horizontal settings stay as they were.
    content->SetAnchorMin({content->AnchorMin().x, 1.0f});
    content->SetAnchorMax({content->AnchorMax().x, 1.0f});
    content->SetPivot({content->Pivot().x, 1.0f});
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition({position.x, std::clamp(offset, 0.0f, ScrollableHeight())});
}

float ScrollView::VerticalNormalizedPosition() const {
    const float scrollable = ScrollableHeight();
    // With 400 to scroll and an offset of 100 this gives 0.75; the test also avoids dividing by
    // zero.
    return scrollable > 0.0f ? 1.0f - ContentOffset() / scrollable : 1.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    MoveContentTo((1.0f - std::clamp(value, 0.0f, 1.0f)) * ScrollableHeight());
}

void ScrollView::Drag(float screenDeltaY) {
    // The content follows the pointer: a pointer moving up (negative y) lifts it.
    MoveContentTo(ContentOffset() - screenDeltaY / Scale());
}

void ScrollView::Scroll(float wheelSteps) {
    if (Enabled()) {
        MoveContentTo(ContentOffset() - wheelSteps * scrollSensitivity);
    }
}

float ScrollView::Scale() const {
    const Canvas* canvas = Canvas::Of(Object());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool ScrollView::Contains(ScreenPoint point) const {
    const RectTransform* viewport = Object().GetComponent<RectTransform>();
    if (!viewport) {
        return false;
    }
    const auto clip = ClipFor(Object());
    const ScreenRect rect = viewport->GetScreenRect();
    return (clip ? Intersect(rect, *clip) : rect).Contains(point);
}

void ScrollView::Update() {
    if (Input::WheelSteps() != 0.0f && Contains(Input::PointerPosition())) {
        Scroll(Input::WheelSteps());
    }
    if (Input::PointerDown() && Contains(Input::PointerDownPosition())) {
        dragging = true;
        // Starting from the press position counts any movement made since the press in this same
        // update.
        lastPointer = Input::PointerDownPosition();
    }
    if (!dragging) {
        return;
    }
    const ScreenPoint now = Input::PointerPosition();
    Drag(now.y - lastPointer.y);
    lastPointer = now;
    // Checked after the move, so the update that sees the release still applies the last movement.
    dragging = Input::PointerHeld();
}

void ScrollView::OnDisable() {
    dragging = false;
}

}  // namespace engine
