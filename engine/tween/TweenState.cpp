#include "engine/tween/TweenState.h"

#include <cmath>
#include <cstdint>

namespace engine::detail {

namespace {

// Twelve ticks of 1/60 s end a 0.2 s tween even though their sum falls a hair short.
constexpr double kEndTolerance = 1e-9;

}  // namespace

bool TweenState::TargetAlive() const {
    return !token.expired() && *alive;
}

bool TweenState::Advance(double deltaTime) {
    elapsed += deltaTime;
    const bool ended =
        duration <= 0.0 || (!Endless() && elapsed >= duration * loops - kEndTolerance);
    if (ended) {
        apply(Evaluate(ease, EndShare()));
        // With nothing to loop over an endless tween just holds its end value.
        return !Endless();
    }
    // Both loop types repeat every two rounds; wrapping keeps the clock precise.
    if (Endless() && elapsed >= 2.0 * duration) {
        elapsed = std::fmod(elapsed, 2.0 * duration);
    }
    apply(Evaluate(ease, ShareAt(elapsed)));
    return false;
}

float TweenState::EndShare() const {
    return loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f;
}

float TweenState::ShareAt(double time) const {
    const double rounds = time / duration;
    const double round = std::floor(rounds);
    const double share = rounds - round;
    const bool backwards = loopType == LoopType::Yoyo && static_cast<int64_t>(round) % 2 == 1;
    return static_cast<float>(backwards ? 1.0 - share : share);
}

}  // namespace engine::detail
