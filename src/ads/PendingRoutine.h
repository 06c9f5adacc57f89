// One routine handed from another thread to the game's thread, by an atomic exchange.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/routine/Routine.h"

/// Holds at most one routine. Store may be called from any thread and replaces (and
/// drops) a routine still waiting; Take empties the slot. Each stored routine is taken
/// at most once.
class PendingRoutine {
  public:
    PendingRoutine() = default;
    PendingRoutine(const PendingRoutine&) = delete;
    PendingRoutine& operator=(const PendingRoutine&) = delete;
    ~PendingRoutine() { delete slot.exchange(nullptr); }

    void Store(engine::Routine routine) {
        delete slot.exchange(new engine::Routine(std::move(routine)), std::memory_order_acq_rel);
    }
    std::optional<engine::Routine> Take() {
        const std::unique_ptr<engine::Routine> taken(
            slot.exchange(nullptr, std::memory_order_acq_rel));
        if (!taken) {
            return std::nullopt;
        }
        return std::move(*taken);
    }
    bool IsEmpty() const { return slot.load(std::memory_order_acquire) == nullptr; }

  private:
    std::atomic<engine::Routine*> slot{nullptr};  // owned
};
