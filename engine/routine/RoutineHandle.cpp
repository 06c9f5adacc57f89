/*
 * Both handle calls lock the weak task reference first, so a handle whose task is gone reports not
 * running and stops nothing.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineTask.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    auto running = task.lock();
    // A routine that stops itself reads as not running at once, though its frame lives on to its
    // next co_await.
    return running && !running->ended && !running->stopRequested;
}

void RoutineHandle::Stop() const {
    if (auto running = task.lock()) {
        running->scheduler->Stop(*running);
    }
}

ScopedRoutine& ScopedRoutine::operator=(ScopedRoutine&& other) noexcept {
    if (this != &other) {
        handle.Stop();
        handle = std::move(other.handle);
        other.handle = {};
    }
    return *this;
}

}  // namespace engine
