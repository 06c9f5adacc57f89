// The last ad request a unit built, kept for a later load.
#pragma once

#include <mutex>

#include "ads/AdRequest.h"

/// Units build requests on the game's thread and, from their closed handlers, on the
/// network's, so the stored request sits behind a lock.
class AdRequestSlot {
  public:
    void Store(const AdRequest& request) {
        std::lock_guard lock(mutex);
        stored = request;
    }
    AdRequest Last() const {
        std::lock_guard lock(mutex);
        return stored;
    }

  private:
    mutable std::mutex mutex;
    AdRequest stored;
};
