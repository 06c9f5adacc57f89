/*
 * Adds scale feedback, an optional click sound and a one-click guard to the engine button. A press
 * starts a routine that enlarges the transform frame by frame, and a release stops it and restores
 * the scale recorded in Start. Clicks are handled separately and touch only the guard, the sound
 * and `onClick`.
 */
#include "framework/RippleButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "framework/IClickSound.h"

namespace {

engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
            from.z + (to.z - from.z) * share};
}

engine::Vector3 Scaled(engine::Vector3 value, float factor) {
    return {value.x * factor, value.y * factor, value.z * factor};
}

}  // namespace

void RippleButton::Start() {
    baseScale = GetTransform().LocalScale();
}

void RippleButton::OnEnable() {
    invoked = false;
}

void RippleButton::OnPointerDown(engine::ScreenPoint position) {
    Button::OnPointerDown(position);
    if (Interactable()) {
        pressing = StartRoutine(Press());
    }
}

void RippleButton::OnPointerUp(engine::ScreenPoint position) {
    Button::OnPointerUp(position);
    // Stopping comes first, so that no later step of the routine can overwrite the restored scale.
    pressing.Stop();
    GetTransform().SetLocalScale(baseScale);
}

void RippleButton::OnPointerClick(engine::ScreenPoint) {
    if (!Interactable() || (invokeOnce && invoked)) {
        return;
    }
    if (playSoundClick) {
        PlayClickSound();
    }
    onClick.Invoke();
    invoked = true;
}

engine::Routine RippleButton::Press() {
    // With the default factor of 1.2 and frames of 0.05 s, the first step gives 1.1 times
    // baseScale and the second 1.2 times. The routine then ends, and the scale stays grown until
    // release.
    const engine::Vector3 grown = Scaled(baseScale, activeScale);
    double elapsed = 0.0;
    while (true) {
        // The step runs before the wait, so the press frame already grows.
        elapsed += engine::Time::DeltaTime();
        const auto share = static_cast<float>(std::min(elapsed / ZoomOutTime, 1.0));
        GetTransform().SetLocalScale(Blend(baseScale, grown, share));
        co_await engine::NextFrame{};
        if (elapsed >= ZoomOutTime) {
            co_return;
        }
    }
}

void RippleButton::PlayClickSound() const {
    const engine::World& world = Object().GetScene()->GetWorld();
    if (IClickSound* sound = world.FindComponent<IClickSound>()) {
        sound->PlayClick();
    }
}
