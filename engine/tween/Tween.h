// A handle to a running tween: ease, loops, completion callback, kill, and waiting.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

namespace detail {
struct TweenState;
}

/// Refers to a tween started by the functions of Tweens.h; copies refer to the same tween.
/// Dropping a handle does not stop the tween. Every call on a tween that is over (or on an
/// empty handle) does nothing. Settings take effect from the tween's next step, so set
/// them right after starting it.
///
/// A routine can `co_await` a tween: it goes on at the first routine step after the tween
/// is over. A killed tween, or one whose target was destroyed, is over too, so a waiting
/// routine never hangs.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}

    /// Stops the tween where it is; its completion callback never runs.
    void Kill() const;
    /// Completed, killed, or its target destroyed.
    bool Done() const;

    Tween& SetEase(Ease ease);
    /// Plays `count` rounds (any negative count: without end, and then it never completes).
    /// A count of 0 is read as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs `callback` once, in the runner's step of the tick where the last round ends.
    /// Replaces an earlier callback.
    Tween& OnComplete(std::function<void()> callback);

  private:
    /// The tween's record while it still plays, else null.
    std::shared_ptr<detail::TweenState> Playing() const;

    std::weak_ptr<detail::TweenState> state;
};

}  // namespace engine
