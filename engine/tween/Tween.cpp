/*
 * Each call goes through Playing, which locks the weak state and gives null once the tween is
 * over, so setters then change nothing and still return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

std::shared_ptr<detail::TweenState> Tween::Playing() const {
    auto tween = state.lock();
    return tween && !tween->Over() ? tween : nullptr;
}

void Tween::Kill() const {
    if (auto tween = Playing()) {
        // Only marks the state; the runner's Step skips the tween and removes it from the list
        // after its walk.
        tween->status = detail::TweenStatus::Killed;
        tween->onComplete = nullptr;  // lets go of what the callback holds
    }
}

bool Tween::Done() const {
    // An empty handle counts as done too, so a routine awaiting one does not stop.
    return !Playing();
}

Tween& Tween::SetEase(Ease ease) {
    if (auto tween = Playing()) {
        tween->ease = ease;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto tween = Playing()) {
        tween->loops = count == 0 ? 1 : count;
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto tween = Playing()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

}  // namespace engine
