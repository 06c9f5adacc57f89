// The mode with a time budget per level and a limited number of shuffles.
#pragma once

#include "game/CountdownModeManager.h"

/// Lost when the time runs out, or when the board is stuck and no shuffle is left.
class ChallengeModeManager : public CountdownModeManager {
  public:
    void Initialize(const GeneralOptions& options, GameScene* gameScene) override;
    void CheckGameState() override;
};
