// The mode with one time budget for the whole game, carried from level to level.
#pragma once

#include "game/CountdownModeManager.h"

/// Lost when the time runs out, or when the board is stuck and no shuffle is left. The
/// screen's buy dialogs spend score on time and items.
class SurvivalModeManager : public CountdownModeManager {
  public:
    void Initialize(const GeneralOptions& options, GameScene* gameScene) override;
    /// A new board; the time left carries over.
    void NewGame() override;
    void CheckGameState() override;
    /// The game's whole budget is given once, here.
    void StateMachineEnter_StartGame(GameState state, const GeneralOptions* options) override;
};
