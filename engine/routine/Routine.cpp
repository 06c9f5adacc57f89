/*
 * Connects co_await inside a routine to the scheduler. Each await_transform packs the promise's
 * task and the wait into an awaiter; once the coroutine suspends, the awaiter hands both to the
 * scheduler, which resumes the frame later. The task pointer must be set before the first resume,
 * because every awaiter reaches the scheduler through it.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame) {
            frame.destroy();
        }
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Kept on the task because the scheduler reads it once resume() has returned, then logs it and
    // ends the routine.
    task->error = std::current_exception();
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return {task, detail::WaitKind::Seconds, wait.seconds, {}, false};
}

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {task, detail::WaitKind::NextFrame, 0.0, {}, false};
}

detail::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {task, detail::WaitKind::EndOfFrame, 0.0, {}, false};
}

detail::RoutineAwaiter Routine::promise_type::await_transform(RoutineHandle started) {
    return {task, Routine(Frame{}), std::move(started)};
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<>) const {
    task->scheduler->Suspend(*task, kind, seconds, poll);
}

bool RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineScheduler& scheduler = *task->scheduler;
    if (child.frame) {
        // Launch runs the child's first step here, so the child may already have ended; AwaitTask
        // then returns false and this routine goes on without suspending.
        auto nested = scheduler.Launch(std::move(child), task->owner);
        task->nested = nested;
        return scheduler.AwaitTask(*task, nested);
    }
    return scheduler.AwaitTask(*task, started.task.lock());
}

}  // namespace detail
}  // namespace engine
