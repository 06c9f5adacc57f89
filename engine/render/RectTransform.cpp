/*
 * Computes UI layout on demand, with nothing cached: CanvasRect climbs the parents to find the
 * element's rectangle in canvas units, and the other queries derive from it. The screen queries
 * then apply the canvas scale and turn y over, as screen y runs down.
 */
#include "engine/render/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Lerp.h"
#include "engine/render/Screen.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
}

Rect RectTransform::GetRect() const {
    const Rect canvasRect = CanvasRect();
    return {-pivot.x * canvasRect.width, -pivot.y * canvasRect.height, canvasRect.width,
            canvasRect.height};
}

Rect RectTransform::WholeCanvas() const {
    const Canvas* canvas = Canvas::Of(Object());
    const Vec2 size = canvas ? canvas->Size() : Screen::Size();
    return {0.0f, 0.0f, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    if (Object().GetComponent<Canvas>()) {
        return WholeCanvas();
    }
    const GameObject* parentObject = Object().Parent();
    const RectTransform* parentRect =
        parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    // Only the direct parent counts: if it has no RectTransform, the anchors refer to the whole
    // canvas, even when an object further up has one.
    const Rect parent = parentRect ? parentRect->CanvasRect() : WholeCanvas();
    const Vec2 low{Lerp(parent.x, parent.XMax(), anchorMin.x),
                   Lerp(parent.y, parent.YMax(), anchorMin.y)};
    const Vec2 high{Lerp(parent.x, parent.XMax(), anchorMax.x),
                    Lerp(parent.y, parent.YMax(), anchorMax.y)};
    // For a parent from 0 to 800, anchors 0.25 and 0.75, size delta 20, pivot 0.5 and position 10,
    // the span is 200 to 600, the size 420, the pivot at 410 and the left edge at 200.
    const Vec2 size = high - low + sizeDelta;
    const Vec2 anchorPoint{Lerp(low.x, high.x, pivot.x), Lerp(low.y, high.y, pivot.y)};
    const Vec2 pivotAt = anchorPoint + anchoredPosition;
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

float RectTransform::Scale() const {
    const Canvas* canvas = Canvas::Of(Object());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

ScreenRect RectTransform::GetScreenRect() const {
    const Rect rect = CanvasRect();
    const float scale = Scale();
    // A ScreenRect starts at its top, hence YMax: with screen height 600, scale 2 and YMax 150,
    // the top is at 300.
    return {rect.x * scale, Screen::Height() - rect.YMax() * scale, rect.width * scale,
            rect.height * scale};
}

ScreenPoint RectTransform::LocalToScreen(Vec2 local) const {
    const Rect rect = CanvasRect();
    const float scale = Scale();
    const Vec2 inCanvas{rect.x + pivot.x * rect.width + local.x,
                        rect.y + pivot.y * rect.height + local.y};
    return {inCanvas.x * scale, Screen::Height() - inCanvas.y * scale};
}

}  // namespace engine
