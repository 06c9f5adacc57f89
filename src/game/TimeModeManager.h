// The mode with a time budget per level, where a stuck board is reshuffled for free.
#pragma once

#include "game/CountdownModeManager.h"

/// Lost only when the time runs out.
class TimeModeManager : public CountdownModeManager {
  public:
    void Initialize(const GeneralOptions& options, GameScene* gameScene) override;
    /// A stuck board is reshuffled after a pause without spending a shuffle.
    void CheckGameState() override;
};
