// The things a routine can wait for with co_await.
#pragma once

#include <concepts>
#include <functional>

namespace engine {

/// Waits s seconds of game time: the routine goes on in the first later tick whose game
/// clock has reached the time of the wait plus s.
struct WaitForSeconds {
    double seconds;
};

/// Waits for the routine step of the next tick.
struct NextFrame {};

/// Waits for the end-of-frame step of this tick (after rendering). Awaited during the
/// end-of-frame step itself, it waits for the next tick's.
struct EndOfFrame {};

/// Anything with `bool Done() const` can be awaited: it is polled at each routine step
/// of the later ticks, and when already done the routine does not stop at all. Tweens and
/// other long operations become awaitable this way.
template <class T>
concept Pollable = requires(const T& waited) {
    { waited.Done() } -> std::convertible_to<bool>;
};

/// Waits until the condition holds, checking it at each routine step of the later ticks.
/// A condition already true when awaited does not stop the routine.
struct WaitUntil {
    std::function<bool()> condition;
    bool Done() const { return condition(); }
};

}  // namespace engine
