// Runs routines: starts them, resumes them when their waits are over, stops them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {

/// Holds every started routine and its frame. The loop tells it the clock at the start of
/// each tick and calls Step (the routine step) and EndOfFrame. A routine that throws is
/// logged as an error naming its owner and ends; the others go on.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine's first step inside this call. Without an owner the routine
    /// belongs to no object and only ends by itself or by its handle.
    RoutineHandle Start(Routine routine, const RoutineOwner* owner = nullptr);

    /// The tick about to run and its game clock, in seconds since start.
    void BeginTick(uint64_t tick, double now);
    /// Resumes the routines whose wait for seconds, next frame or condition is over.
    void Step();
    /// Resumes the routines waiting for the end of this frame.
    void EndOfFrame();

    /// Stops every routine of the owner (an object being destroyed or deactivated). Inline:
    /// it runs for each object and component of a tree being deactivated, most of which
    /// never had a routine.
    void StopOwnedBy(const RoutineOwner& owner) {
        if (owner.hadRoutine) {
            StopRoutinesOf(owner);
        }
    }
    void StopAll();
    /// Whether a routine with an owner is running: without one, stopping a whole tree's
    /// routines needs no walk over its owners.
    bool HasOwnedRoutines() const { return !routinesOf.empty(); }
    /// Routines started and not yet ended.
    std::size_t RunningCount() const;

  private:
    friend class RoutineHandle;
    friend struct detail::WaitAwaiter;
    friend struct detail::RoutineAwaiter;
    using TaskPtr = std::shared_ptr<detail::RoutineTask>;

    TaskPtr Launch(Routine routine, const RoutineOwner* owner);
    void StopRoutinesOf(const RoutineOwner& owner);
    void Suspend(detail::RoutineTask& task, detail::WaitKind kind, double seconds,
                 std::function<bool()> poll);
    bool AwaitTask(detail::RoutineTask& waiter, const TaskPtr& awaited);
    void Stop(detail::RoutineTask& task);

    void Resume(TaskPtr task);
    bool IsDue(detail::RoutineTask& task);
    void End(detail::RoutineTask& task);
    void Fail(detail::RoutineTask& task, std::exception_ptr error);
    /// Visits each task of `walked` with the ended ones swept afterwards, never while a
    /// pass walks the list.
    template <class Visit>
    void Pass(const std::vector<TaskPtr>& walked, const Visit& visit);
    void Sweep();
    /// Counts one routine of the owner as ended.
    void Disown(const RoutineOwner* owner);

    std::vector<TaskPtr> tasks;
    // Routines started and not yet ended, per owner: stopping an owner without any (each
    // object of a tree being deactivated) skips the walk of every task. Keyed by address
    // only; an owner that is gone is never read.
    std::unordered_map<const RoutineOwner*, int> routinesOf;
    uint64_t tick = 0;
    double now = 0.0;
    int passes = 0;  // nesting of Step/EndOfFrame; ended tasks are swept when it is 0
};

}  // namespace engine
