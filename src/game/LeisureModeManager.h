// The untimed mode: no clock, and every 8000 points earn a free shuffle.
#pragma once

#include "game/GameManager.h"

/// A stuck board costs a shuffle; without one the game is lost.
class LeisureModeManager : public GameManager {
  public:
    void Initialize(const GeneralOptions& options, GameScene* gameScene) override;
    /// A new board; the clock is not used.
    void NewGame() override;
    /// Scores the pair and moves the bar towards the next free shuffle.
    void DoPair(const Cell& cell1, const Cell& cell2) override;
    void CheckGameState() override;

    /// Points collected towards the next free shuffle; not saved.
    int balancePoint = 0;
};
