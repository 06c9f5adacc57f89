/*
 * When LookForNextPair returns true but leaves currentPairCellIds empty, the board is stuck and a
 * routine reshuffles it; the guide is updated in both cases.
 */
#include "game/TimeModeManager.h"

void TimeModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene, GameMode::Time);
}

void TimeModeManager::CheckGameState() {
    if (!LookForNextPair()) {
        return;
    }
    if (currentPairCellIds.Empty()) {
        StartRoutine(ResetMapWithNotice());
    }
    UpdateGuide();
}
