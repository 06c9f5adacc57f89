#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A wait of an exact multiple of the step must end in that tick, not one later because
// the sum of the steps rounds a hair below it.
constexpr double kClockTolerance = 1e-9;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

using detail::RoutineTask;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const RoutineOwner* owner) {
    return RoutineHandle(Launch(std::move(routine), owner));
}

void RoutineScheduler::BeginTick(uint64_t newTick, double newNow) {
    tick = newTick;
    now = newNow;
}

// Walks by index and holds each task while it is visited: a visit may start routines,
// which grows `tasks` (so a walk of `tasks` reaches them too), and a task that ends stays
// listed until the sweep after the outermost pass.
template <class Visit>
void RoutineScheduler::Pass(const std::vector<TaskPtr>& walked, const Visit& visit) {
    ++passes;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const TaskPtr task = walked[i];
        visit(task);
    }
    --passes;
    Sweep();
}

void RoutineScheduler::Step() {
    if (tasks.empty()) {
        return;  // most ticks of most scenes run no routine
    }
    // Routines started during the pass are appended; their waits began in this tick, so
    // they are not due yet.
    Pass(tasks, [this](const TaskPtr& task) {
        if (IsDue(*task)) {
            Resume(task);
        }
    });
}

void RoutineScheduler::EndOfFrame() {
    if (tasks.empty()) {
        return;
    }
    const auto waitsForEndOfFrame = [](const TaskPtr& task) {
        return !task->ended && task->wait == WaitKind::EndOfFrame;
    };
    // Only those waiting now: a routine that waits for the end of the frame again, or one
    // started in this pass, goes on at the end of the next frame.
    std::vector<TaskPtr> due;
    std::ranges::copy_if(tasks, std::back_inserter(due), waitsForEndOfFrame);
    Pass(due, [&](const TaskPtr& task) {
        if (waitsForEndOfFrame(task)) {
            Resume(task);
        }
    });
}

void RoutineScheduler::StopRoutinesOf(const RoutineOwner& owner) {
    if (!routinesOf.contains(&owner)) {
        return;
    }
    Pass(tasks, [&](const TaskPtr& task) {
        if (task->owner == &owner) {
            Stop(*task);
        }
    });
}

void RoutineScheduler::StopAll() {
    Pass(tasks, [this](const TaskPtr& task) { Stop(*task); });
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return !t->ended; });
}

RoutineScheduler::TaskPtr RoutineScheduler::Launch(Routine routine, const RoutineOwner* owner) {
    if (!routine.frame) {
        return nullptr;
    }
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    if (owner) {
        owner->hadRoutine = true;
        ++routinesOf[owner];
    }
    Routine::Frame frame = std::exchange(routine.frame, {});
    frame.promise().task = task.get();
    task->frame = frame;
    tasks.push_back(task);
    Resume(task);
    return task;
}

void RoutineScheduler::Suspend(RoutineTask& task, WaitKind kind, double seconds,
                               std::function<bool()> poll) {
    task.wait = kind;
    task.waitTick = tick;
    task.until = now + seconds;
    task.poll = std::move(poll);
}

bool RoutineScheduler::AwaitTask(RoutineTask& waiter, const TaskPtr& awaited) {
    if (!awaited || awaited->ended || awaited->stopRequested) {
        return false;
    }
    awaited->waiters.push_back(waiter.weak_from_this());
    waiter.wait = WaitKind::Routine;
    waiter.waitTick = tick;
    return true;
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.ended) {
        return;
    }
    task.stopRequested = true;
    // A routine that stops itself (or its owner) keeps running to its next co_await.
    if (!task.running) {
        End(task);
    }
}

// Takes the pointer by value: the routine may start others, which grows `tasks`.
void RoutineScheduler::Resume(TaskPtr task) {
    task->wait = WaitKind::None;
    task->poll = nullptr;
    task->running = true;
    task->frame.resume();
    task->running = false;
    if (task->error) {
        Fail(*task, task->error);
    } else if (task->frame.done() || task->stopRequested) {
        End(*task);
    }
}

bool RoutineScheduler::IsDue(RoutineTask& task) {
    if (task.ended || task.running || task.waitTick >= tick) {
        return false;
    }
    switch (task.wait) {
        case WaitKind::Seconds:
            return now + kClockTolerance >= task.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Poll:
            try {
                return task.poll();
            } catch (...) {
                Fail(task, std::current_exception());
                return false;
            }
        default:
            return false;
    }
}

void RoutineScheduler::End(RoutineTask& task) {
    if (task.ended) {
        return;
    }
    task.ended = true;
    if (task.owner) {
        Disown(task.owner);
    }
    if (auto nested = task.nested.lock()) {
        Stop(*nested);
    }
    if (task.frame && !task.running) {
        std::exchange(task.frame, {}).destroy();
    }
    // Waiters of a routine that finished go on right after it; of one that was stopped,
    // at the next routine step, so they never run inside the code that stopped it.
    for (const auto& weakWaiter : std::exchange(task.waiters, {})) {
        TaskPtr waiter = weakWaiter.lock();
        if (!waiter || waiter->ended || waiter->wait != WaitKind::Routine) {
            continue;
        }
        if (task.stopRequested) {
            Suspend(*waiter, WaitKind::NextFrame, 0.0, nullptr);
        } else {
            Resume(waiter);
        }
    }
    Sweep();
}

void RoutineScheduler::Fail(RoutineTask& task, std::exception_ptr error) {
    task.error = nullptr;
    std::string owner = task.owner ? task.owner->RoutineOwnerName() : "a shared routine";
    Log::Error("Routine of " + owner + " threw: " + Describe(error));
    End(task);
}

void RoutineScheduler::Disown(const RoutineOwner* owner) {
    auto entry = routinesOf.find(owner);
    if (--entry->second == 0) {
        routinesOf.erase(entry);
    }
}

void RoutineScheduler::Sweep() {
    if (passes == 0) {
        std::erase_if(tasks, [](const TaskPtr& task) { return task->ended; });
    }
}

}  // namespace engine
