// Starting tweens: local rotation and scale of a transform, alpha, and any float.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

/// How a rotation tween gets from the current Euler angles to the asked ones.
enum class RotateMode {
    Shortest,         // each angle turns by its difference brought into [-180, 180]
    WholeDifference,  // each angle turns by the literal difference: 0 to 360 is a full turn
};

/// Something whose alpha can be tweened: a component with `Alpha()` and `SetAlpha(float)`
/// (a sprite renderer or a UI image, for example).
template <class T>
concept AlphaHolder = std::derived_from<T, Component> && requires(T& holder, float alpha) {
    { holder.Alpha() } -> std::convertible_to<float>;
    holder.SetAlpha(alpha);
};

/// Every function below starts a tween on the current loop's runner (a loop must exist),
/// reads the start value now, and gives the tween the default ease and one round. The
/// tween ends without its callback when its target is destroyed. Durations are in game
/// seconds; zero or less lands on the end value at the first step (and completes there,
/// unless it loops without end).

/// Turns the local Euler angles to `eulerAngles` (degrees). The shortest way ends on the
/// angles reached by turning, equal to the asked ones modulo 360 (0 to 350 ends at -10).
Tween TweenRotation(Transform& target, Vector3 eulerAngles, double duration,
                    RotateMode mode = RotateMode::Shortest);
/// Scales the local scale to `scale`.
Tween TweenScale(Transform& target, Vector3 scale, double duration);

/// Animates any float from `get()` to `to`, passing each value to `set`. `owner` (a
/// GameObject or a Component) is the target: `set` is called only while it lives, so it
/// may hold references into it.
template <class Owner>
Tween TweenFloat(Owner& owner, const std::function<float()>& get, std::function<void(float)> set,
                 float to, double duration);
/// Fades the alpha of `target` to `alpha`.
template <AlphaHolder T>
Tween TweenAlpha(T& target, float alpha, double duration);

/// Kills, without callbacks, the playing tweens started on `target` (the transform, the
/// alpha holder or the owner given when each was started); returns how many.
template <class T>
int KillTweensOf(const T& target);

namespace detail {
/// Starts a tween that calls `apply` with the eased share; it lives while `alive` does.
Tween StartTween(std::weak_ptr<const bool> alive, const void* target,
                 std::function<void(float)> apply, double duration);
int KillTweensOf(const void* target);
}  // namespace detail

template <class Owner>
Tween TweenFloat(Owner& owner, const std::function<float()>& get, std::function<void(float)> set,
                 float to, double duration) {
    const float from = get();
    auto apply = [from, to, set = std::move(set)](float share) {
        set(from * (1.0f - share) + to * share);
    };
    return detail::StartTween(owner.Liveness(), &owner, std::move(apply), duration);
}

template <AlphaHolder T>
Tween TweenAlpha(T& target, float alpha, double duration) {
    // The runner checks the target is alive before every call.
    return TweenFloat(
        target, [&target] { return float(target.Alpha()); },
        [&target](float value) { target.SetAlpha(value); }, alpha, duration);
}

template <class T>
int KillTweensOf(const T& target) {
    return detail::KillTweensOf(&target);
}

}  // namespace engine
