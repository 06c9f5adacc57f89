/*
 * Advances the tweens of the current game loop and drops the finished ones. Add appends the shared
 * state to one list and returns a weak handle to it. Step walks that list in order: a tween whose
 * target is gone is killed, and one whose Advance returns true is completed. The list is pruned
 * only after the walk, so indexes stay valid while callbacks start or kill tweens.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

TweenRunner* current = nullptr;  // the runner of the current loop, or null

}  // namespace

TweenRunner::TweenRunner(GameLoop& loop) : loop(&loop) {
    loop.AddStepper(*this);
}

TweenRunner::~TweenRunner() {
    loop->RemoveStepper(*this);
    // Compared first because a newer runner may have taken this place while the destroyed one
    // waited to be freed.
    if (current == this) {
        current = nullptr;
    }
}

TweenRunner& TweenRunner::ForCurrentLoop() {
    // A destroyed runner still waits for the end of the tick to be freed; it steps no more.
    if (current && !current->IsDestroyed()) {
        return *current;
    }
    GameLoop* loop = GameLoop::Current();
    assert(loop && "tweens are stepped by the GameLoop: create one before starting a tween");
    GameObject& holder = loop->GetWorld().KeptObjects().CreateObject("TweenRunner");
    current = &holder.AddComponent<TweenRunner>(*loop);
    return *current;
}

Tween TweenRunner::Add(std::shared_ptr<detail::TweenState> tween) {
    // Made before the push below, which moves the pointer out and leaves it empty.
    Tween handle(tween);
    tweens.push_back(std::move(tween));
    return handle;
}

int TweenRunner::KillTweensOf(const void* target) {
    int killed = 0;
    for (const auto& tween : tweens) {
        // A tween that is over can stay listed until the next prune, so it is skipped and not
        // counted.
        if (tween->target == target && !tween->Over()) {
            Tween(tween).Kill();
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenRunner::PlayingCount() const {
    return std::count_if(tweens.begin(), tweens.end(),
                         [](const auto& tween) { return !tween->Over(); });
}

void TweenRunner::Step(double deltaTime) {
    if (IsDestroyed()) {
        return;
    }
    // By index: a completion callback may start more tweens, which step in this pass.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // The reference is to the state itself, not to the vector's slot, so it stays valid when a
        // callback's Add makes the vector grow.
        StepOne(*tweens[i], deltaTime);
    }
    // Tests the status alone: a tween whose target dies after its turn is still marked Playing
    // here and goes in the next step.
    std::erase_if(tweens,
                  [](const auto& tween) { return tween->status != detail::TweenStatus::Playing; });
}

void TweenRunner::StepOne(detail::TweenState& tween, double deltaTime) {
    if (tween.status != detail::TweenStatus::Playing) {
        return;
    }
    // Destroyed maybe by an earlier callback of this pass.
    if (!tween.TargetAlive()) {
        tween.status = detail::TweenStatus::Killed;
        return;
    }
    if (tween.Advance(deltaTime)) {
        Complete(tween);
    }
}

void TweenRunner::Complete(detail::TweenState& tween) {
    // Set before the callback runs, so the tween is already marked completed if the callback looks
    // at it.
    tween.status = detail::TweenStatus::Completed;
    // Moved out of the state, so what the callback captured is let go when this function returns.
    auto callback = std::exchange(tween.onComplete, nullptr);
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        std::string line = "A tween's completion callback threw: ";
        line += e.what();
        Log::Error(line);
    } catch (...) {
        Log::Error("A tween's completion callback threw a non-standard exception");
    }
}

}  // namespace engine
