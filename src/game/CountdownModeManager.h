// The base of the modes that play against the clock: Time, Challenge and Survival.
#pragma once

#include "game/GameManager.h"

/// Counts remainTime down each frame while the game is not paused and loses the game
/// when it runs out. Each level gets matchTime afresh, shrinking on Hard from level 10.
class CountdownModeManager : public GameManager {
  public:
    CountdownModeManager() { SetUpdates(true); }

    void NewGame() override;
    /// Scores the pair.
    void DoPair(const Cell& cell1, const Cell& cell2) override;

  protected:
    void Update() override;
};
