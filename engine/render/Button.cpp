/*
 * Pointer events only switch the pressed flag or run the listeners; LateUpdate() later turns that
 * flag and the interactable state into a tint on the Graphic of the same object. Bounds, draw
 * order and drag behaviour are worked out from the hierarchy on each call, so nothing is cached
 * that a move could make stale.
 */
#include "engine/render/Button.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Clipping.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"

namespace engine {

Color Button::StateTint() const {
    // Tested before pressed, so a button disabled while held down shows the disabled colour.
    if (!Interactable()) {
        return disabledColor;
    }
    return pressed ? pressedColor : normalColor;
}

ScreenRect Button::ScreenBounds() const {
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) {
        return {};
    }
    const ScreenRect bounds = rect->GetScreenRect();
    const auto clip = ClipFor(Object());
    return clip ? Intersect(bounds, *clip) : bounds;
}

int Button::DrawOrder() const {
    const Canvas* canvas = Canvas::RootOf(Object());
    return canvas ? canvas->SortingOrder() : 0;
}

bool Button::DragCancelsClick() const {
    return ClipFor(Object()).has_value();
}

void Button::OnPointerDown(ScreenPoint) {
    pressed = true;
}

void Button::OnPointerUp(ScreenPoint) {
    pressed = false;
}

void Button::OnPointerClick(ScreenPoint) {
    onClick.Invoke();
}

void Button::LateUpdate() {
    if (Graphic* graphic = Object().GetComponent<Graphic>()) {
        graphic->SetTint(StateTint());
    }
}

void Button::OnDisable() {
    // Otherwise a button disabled while held could still be tinted as pressed when enabled again.
    pressed = false;
}

}  // namespace engine
