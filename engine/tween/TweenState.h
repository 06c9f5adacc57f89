// The runner's record of one tween; internal to the tween library.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

enum class TweenStatus { Playing, Completed, Killed };

struct TweenState {
    /// Watches the target's liveness token. `alive` reads it without the atomic lock of
    /// a weak pointer at every step, which is safe because tweens live on the main thread.
    explicit TweenState(std::weak_ptr<const bool> token)
        : token(std::move(token)), alive(this->token.lock().get()) {}

    std::weak_ptr<const bool> token;
    const bool* alive;                 // the token's flag; valid while it has not expired
    const void* target = nullptr;      // who it animates, for KillTweensOf; never read
    std::function<void(float)> apply;  // sets the value for an eased share in [0, 1]
    double duration = 0.0;
    double elapsed = 0.0;
    Ease ease = kDefaultEase;
    int loops = 1;  // negative: without end
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    TweenStatus status = TweenStatus::Playing;

    bool TargetAlive() const;
    /// Over for a waiter: completed, killed or its target gone.
    bool Over() const { return status != TweenStatus::Playing || !TargetAlive(); }
    /// Adds the time and applies the value it reaches; true when that is the end.
    bool Advance(double deltaTime);

  private:
    bool Endless() const { return loops < 0; }
    /// The share of the last round's path where the tween ends: a yoyo with an even number
    /// of rounds comes back to the start.
    float EndShare() const;
    float ShareAt(double time) const;
};

}  // namespace engine::detail
