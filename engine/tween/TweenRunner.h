// Steps every tween of the loop once per tick, right after the routines.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TickStepper.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameLoop;

namespace detail {
struct TweenState;
}

/// One runner per loop, made on first use as the component of an object named
/// "TweenRunner" kept across scene loads: the world owns it, so it goes (and takes every
/// tween with it, without callbacks) when the loop ends. The functions of Tweens.h reach
/// it through ForCurrentLoop.
///
/// Timing: a tween advances at every runner step from the first one that comes after, or
/// is under way at, its creation, each time by that tick's full duration. A tween made in
/// a tick's Update, LateUpdate or routine step therefore moves in that same tick; one made
/// at rendering or end of frame first moves in the next tick. Tweens step in the order they
/// were started. A tween whose target was destroyed ends without its callback before it
/// would step; a tween on an inactive object keeps playing.
class TweenRunner final : public Component, public TickStepper {
  public:
    /// Registers with the loop, which outlives the runner (its world owns the runner).
    explicit TweenRunner(GameLoop& loop);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;

    /// The runner of the current loop, made when there is none yet. A loop must exist.
    static TweenRunner& ForCurrentLoop();

    /// Takes a new tween; it first moves at the next (or the current) step.
    Tween Add(std::shared_ptr<detail::TweenState> tween);
    /// Kills the playing tweens of a target (as given when each was started); returns
    /// how many.
    int KillTweensOf(const void* target);
    /// Tweens started and not yet over.
    std::size_t PlayingCount() const;

    void Step(double deltaTime) override;

  private:
    void StepOne(detail::TweenState& tween, double deltaTime);
    /// Marks it completed and runs its callback; an exception from it is logged.
    static void Complete(detail::TweenState& tween);

    GameLoop* loop;  // the loop this runner steps with; outlives it
    std::vector<std::shared_ptr<detail::TweenState>> tweens;  // in order of start
};

}  // namespace engine
