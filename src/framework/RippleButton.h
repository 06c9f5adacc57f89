// A button that grows while pressed, plays the click sound and can guard against a second
// click.
#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Vector3.h"
#include "engine/render/Button.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

/// An engine::Button (its rectangle, tint and `onClick`) whose presses and clicks follow
/// the settings below. `interactable` is the button's Interactable(): a button that is not
/// neither grows nor clicks, and the pointer passes over it; a press that began while it
/// was still ends with the scale put back on release. The click sound comes from the first
/// IClickSound component in the scene; without one the click is silent.
class RippleButton : public engine::Cloneable<RippleButton, engine::Button> {
  public:
    /// Duration of the grow on press, in seconds.
    static constexpr double ZoomOutTime = 0.1;
    /// Duration of a shrink back; a release puts the scale back at once instead.
    static constexpr double ZoomInTime = 0.1;

    /// Setting: after one click, further clicks are ignored until ResetInvokeState or until
    /// the button becomes active again.
    bool invokeOnce = false;
    /// Setting: the factor of the scale while pressed.
    float activeScale = 1.2f;
    /// Setting: whether a click plays the click sound.
    bool playSoundClick = true;

    /// Clears the one-click guard.
    void ResetInvokeState() { invoked = false; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnPointerDown(engine::ScreenPoint position) override;
    void OnPointerUp(engine::ScreenPoint position) override;
    void OnPointerClick(engine::ScreenPoint position) override;

  private:
    /// Grows the scale towards baseScale * activeScale over ZoomOutTime, a step per frame.
    engine::Routine Press();
    void PlayClickSound() const;

    bool invoked = false;
    engine::Vector3 baseScale = engine::Vector3::One();
    engine::RoutineHandle pressing;
};
