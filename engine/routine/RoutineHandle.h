// A weak, copyable reference to a started routine.
#pragma once

#include <memory>

namespace engine {

namespace detail {
struct RoutineTask;
struct RoutineAwaiter;
}  // namespace detail

/// Tells whether a routine still runs and stops it on request. Dropping a handle does not
/// stop the routine, so routines can be fire-and-forget; use ScopedRoutine to tie a
/// routine to a member's lifetime. An empty or stale handle is harmless.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task(std::move(task)) {}

    /// True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    /// Stops the routine; its frame is destroyed and it never resumes. No-op when ended.
    void Stop() const;

  private:
    friend struct detail::RoutineAwaiter;
    std::weak_ptr<detail::RoutineTask> task;
};

/// Owns the right to stop a routine: stops it when destroyed or assigned over. Move-only.
class ScopedRoutine {
  public:
    ScopedRoutine() = default;
    explicit ScopedRoutine(RoutineHandle handle) : handle(std::move(handle)) {}
    ScopedRoutine(ScopedRoutine&& other) noexcept = default;
    ScopedRoutine& operator=(ScopedRoutine&& other) noexcept;
    ScopedRoutine(const ScopedRoutine&) = delete;
    ScopedRoutine& operator=(const ScopedRoutine&) = delete;
    ~ScopedRoutine() { handle.Stop(); }

    bool IsRunning() const { return handle.IsRunning(); }

  private:
    RoutineHandle handle;
};

}  // namespace engine
