#include "game/LeisureModeManager.h"

#include "board/Consts.h"
#include "game/IBoardView.h"
#include "game/SaturatingAdd.h"

void LeisureModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene, GameMode::Leisure);
}

void LeisureModeManager::NewGame() {
    BuildBoard();
}

void LeisureModeManager::DoPair(const Cell& cell1, const Cell& cell2) {
    GameManager::DoPair(cell1, cell2);
    score = SaturatingAdd(score, increaseScore);
    balancePoint = SaturatingAdd(balancePoint, increaseScore);
    if (balancePoint >= Consts::neededScoreNumToExchange) {
        balancePoint -= Consts::neededScoreNumToExchange;
        SetShuffeNum(ShuffeNum() + 1);
    }
    if (mapUI != nullptr) {
        mapUI->UpdateCountDownBar(static_cast<float>(balancePoint) /
                                  Consts::neededScoreNumToExchange);
    }
}

void LeisureModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}
