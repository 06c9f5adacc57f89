/*
 * Sets the countdown game up as GameMode::Challenge and picks the shuffle-spending state check.
 */
#include "game/ChallengeModeManager.h"

void ChallengeModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene, GameMode::Challenge);
}

void ChallengeModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}
