#include "game/ChallengeModeManager.h"

void ChallengeModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene,
                   {.shuffeNum = 6, .searchNum = 3, .timeNum = 0, .matchTime = 240},
                   {.shuffeNum = 10, .searchNum = 5, .timeNum = 0, .matchTime = 360});
}

void ChallengeModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}
