// Lets the loop write the preferences by themselves shortly after a change.
#pragma once

#include "engine/core/TickStepper.h"

namespace engine {

class GameLoop;
class PrefsStore;

/// While it exists, every tick of the loop gives the store the game clock, so a change is
/// written within a second without anyone asking.
class PrefsFlusher : public TickStepper {
  public:
    /// Borrows both; they must outlive the flusher.
    PrefsFlusher(GameLoop& loop, PrefsStore& store);
    ~PrefsFlusher() override;
    PrefsFlusher(const PrefsFlusher&) = delete;
    PrefsFlusher& operator=(const PrefsFlusher&) = delete;

    void Step(double deltaTime) override;

  private:
    GameLoop& loop;
    PrefsStore& store;
};

}  // namespace engine
