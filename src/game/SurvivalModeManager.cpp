#include "game/SurvivalModeManager.h"

void SurvivalModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene,
                   {.shuffeNum = 3, .searchNum = 3, .timeNum = 0, .matchTime = 480},
                   {.shuffeNum = 6, .searchNum = 6, .timeNum = 0, .matchTime = 720});
}

void SurvivalModeManager::NewGame() {
    BuildBoard();
}

void SurvivalModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}

void SurvivalModeManager::StateMachineEnter_StartGame(GameState state,
                                                      const GeneralOptions* options) {
    remainTime = matchTime;
    GameManager::StateMachineEnter_StartGame(state, options);
}
