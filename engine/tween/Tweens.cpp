/*
 * Turns rotation and scale changes into one shape: a closure that takes an eased share and writes
 * a vector to the transform. The two entry points choose the end value and a getter and setter,
 * TweenVector captures the start, and StartTween puts the closure in a TweenState and hands it to
 * the current loop's runner.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

// Exact at both ends, so a finished tween lands on its end value.
Vector3 Lerp(Vector3 from, Vector3 to, float share) {
    const float rest = 1.0f - share;
    return {from.x * rest + to.x * share, from.y * rest + to.y * share,
            from.z * rest + to.z * share};
}

float Destination(float from, float to, RotateMode mode) {
    // The remainder is the difference nearest zero: from 350 to 10, -340 becomes 20 and the tween
    // ends at 370.
    return mode == RotateMode::Shortest ? from + std::remainder(to - from, 360.0f) : to;
}

Tween TweenVector(Transform& target, Vector3 to, double duration, Vector3 (Transform::*get)() const,
                  void (Transform::*set)(Vector3)) {
    const Vector3 from = (target.*get)();
    // Holding the transform by reference relies on the liveness token passed below, which comes
    // from its own game object.
    auto apply = [&target, from, to, set](float share) { (target.*set)(Lerp(from, to, share)); };
    return detail::StartTween(target.Object().Liveness(), &target, std::move(apply), duration);
}

}  // namespace

Tween TweenRotation(Transform& target, Vector3 eulerAngles, double duration, RotateMode mode) {
    const Vector3 from = target.LocalEulerAngles();
    const Vector3 to = {Destination(from.x, eulerAngles.x, mode),
                        Destination(from.y, eulerAngles.y, mode),
                        Destination(from.z, eulerAngles.z, mode)};
    // TweenVector reads the start angles again; nothing sets them in between, so they match the
    // ones used above.
    return TweenVector(target, to, duration, &Transform::LocalEulerAngles,
                       &Transform::SetLocalEulerAngles);
}

Tween TweenScale(Transform& target, Vector3 scale, double duration) {
    return TweenVector(target, scale, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

namespace detail {

Tween StartTween(std::weak_ptr<const bool> alive, const void* target,
                 std::function<void(float)> apply, double duration) {
    auto tween = std::make_shared<TweenState>(std::move(alive));
    tween->target = target;
    tween->apply = std::move(apply);
    tween->duration = duration;
    return TweenRunner::ForCurrentLoop().Add(std::move(tween));
}

int KillTweensOf(const void* target) {
    return TweenRunner::ForCurrentLoop().KillTweensOf(target);
}

}  // namespace detail

}  // namespace engine
