// A routine: a C++20 coroutine that the scheduler resumes after the waits it awaits.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineTask.h"
#include "engine/routine/Waits.h"

namespace engine {

namespace detail {
struct RoutineAwaiter;

/// Suspends the routine on one of the basic waits, unless it is already over.
struct WaitAwaiter {
    RoutineTask* task;
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> poll;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// The return type of a routine function: `Routine Blink() { co_await NextFrame{}; }`.
/// It holds the frame until it is started (by StartRoutine or by being awaited from
/// another routine); a routine that is never started is destroyed without running.
class Routine {
  public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

  private:
    friend class RoutineScheduler;
    friend struct detail::RoutineAwaiter;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

namespace detail {
/// Awaits another routine: starts it at once when given one, and goes on when it ends.
struct RoutineAwaiter {
    RoutineTask* task;
    Routine child;
    RoutineHandle started;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};
}  // namespace detail

struct Routine::promise_type {
    detail::RoutineTask* task = nullptr;  // set by the scheduler before the first step

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    detail::WaitAwaiter await_transform(WaitForSeconds wait);
    detail::WaitAwaiter await_transform(NextFrame);
    detail::WaitAwaiter await_transform(EndOfFrame);
    detail::RoutineAwaiter await_transform(Routine child) { return {task, std::move(child), {}}; }
    detail::RoutineAwaiter await_transform(RoutineHandle started);

    /// The awaited object lives in the co_await expression until the routine resumes,
    /// so polling it through a reference is safe.
    template <Pollable T>
    detail::WaitAwaiter await_transform(T&& waited) {
        const auto& polled = waited;
        return {task, detail::WaitKind::Poll, 0.0, [&polled] { return bool(polled.Done()); },
                bool(polled.Done())};
    }
};

}  // namespace engine
