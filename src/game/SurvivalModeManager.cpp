/*
 * Fills the countdown once, on entering StartGame, and leaves remainTime alone when a new board is
 * built, so later levels run on what is left.
 */
#include "game/SurvivalModeManager.h"

void SurvivalModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene, GameMode::Survival);
}

void SurvivalModeManager::NewGame() {
    BuildBoard();
}

void SurvivalModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}

void SurvivalModeManager::StateMachineEnter_StartGame(GameState state,
                                                      const GeneralOptions* options) {
    // Set before the base handler, whose entry work then already sees the full budget.
    remainTime = matchTime;
    GameManager::StateMachineEnter_StartGame(state, options);
}
