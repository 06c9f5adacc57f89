// A UI element that runs its listeners when clicked, and shows when it is held down.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Cloneable.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Color.h"
#include "engine/render/Signal.h"

namespace engine {

/// Sits beside a Graphic (usually an Image) and a RectTransform on one object: the
/// rectangle is what the pointer hits (cut by the scroll views above it), and the graphic
/// is tinted by the button's state before each frame is drawn. The dispatcher sees buttons
/// of a higher sorting order of the canvas they are drawn with as on top, and within one
/// order the later in the hierarchy, just as they are drawn.
class Button : public Cloneable<Button, PointerTarget> {
  public:
    Button() { SetLateUpdates(true); }

    /// Runs on each click while interactable.
    Signal onClick;

    Color NormalColor() const { return normalColor; }
    void SetNormalColor(Color value) { normalColor = value; }
    Color PressedColor() const { return pressedColor; }
    void SetPressedColor(Color value) { pressedColor = value; }
    Color DisabledColor() const { return disabledColor; }
    void SetDisabledColor(Color value) { disabledColor = value; }

    /// The name a trace lists it by and a script presses it by: its owner and the
    /// operation it calls, as "Owner.Operation". Empty leaves it unlisted.
    const std::string& TraceName() const { return traceName; }
    void SetTraceName(std::string value) { traceName = std::move(value); }

    /// Down over it and not yet released.
    bool Pressed() const { return pressed; }
    /// The tint its state gives the graphic now.
    Color StateTint() const;

    ScreenRect ScreenBounds() const override;
    int DrawOrder() const override;
    /// Inside a scroll view a drag scrolls the list: it must not click the entry under it.
    bool DragCancelsClick() const override;

  protected:
    void OnPointerDown(ScreenPoint position) override;
    void OnPointerUp(ScreenPoint position) override;
    void OnPointerClick(ScreenPoint position) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed = false;
    std::string traceName;
};

}  // namespace engine
