#include "game/TimeModeManager.h"

void TimeModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene,
                   {.shuffeNum = 10, .searchNum = 5, .timeNum = 3, .matchTime = 135},
                   {.shuffeNum = 10, .searchNum = 5, .timeNum = 3, .matchTime = 360});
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
