// The scheduler's record of one running routine; internal to the routine library.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class RoutineOwner;
class RoutineScheduler;

namespace detail {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Poll, Routine };

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineScheduler* scheduler = nullptr;  // outlives the task: it holds every task
    std::coroutine_handle<> frame;          // owned; destroyed when the routine ends
    const RoutineOwner* owner = nullptr;    // borrowed; the owner stops us before it goes

    WaitKind wait = WaitKind::None;
    uint64_t waitTick = 0;  // the tick in which the wait began
    double until = 0.0;
    std::function<bool()> poll;

    std::weak_ptr<RoutineTask> nested;  // a routine started by co_await; stops with us
    std::vector<std::weak_ptr<RoutineTask>> waiters;
    std::exception_ptr error;

    bool running = false;
    bool ended = false;
    bool stopRequested = false;
};

}  // namespace detail
}  // namespace engine
