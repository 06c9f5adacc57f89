/*
 * Plays the untimed mode on top of GameManager: pairs fill a balance that turns into shuffles, and
 * a snapshot pushed before each pair lets Undo put the game back. A new or reshuffled board
 * empties the history, because its snapshots belong to the board before. The countdown bar shows
 * the balance here, not time.
 */
#include "game/LeisureModeManager.h"

#include <utility>

#include "board/Consts.h"
#include "game/IBoardView.h"
#include "game/SaturatingAdd.h"

void LeisureModeManager::Initialize(const GeneralOptions& options, GameScene* gameScene) {
    InitializeMode(options, gameScene, GameMode::Leisure);
}

void LeisureModeManager::NewGame() {
    history.Clear();
    BuildBoard();
}

void LeisureModeManager::DoPair(const Cell& cell1, const Cell& cell2) {
    // Taken before anything changes, so the snapshot holds the score, counts and balance as they
    // were without this pair.
    history.Push(Current());
    GameManager::DoPair(cell1, cell2);
    score = SaturatingAdd(score, increaseScore);
    balancePoint = SaturatingAdd(balancePoint, increaseScore);
    // The rest carries over: at 8000 points a shuffle, 7900 plus a pair worth 200 gives one
    // shuffle and leaves 100.
    if (balancePoint >= Consts::neededScoreNumToExchange) {
        balancePoint -= Consts::neededScoreNumToExchange;
        SetShuffeNum(ShuffeNum() + 1);
    }
    ShowBalance();
}

void LeisureModeManager::CheckGameState() {
    CheckGameStateSpendingShuffles();
}

void LeisureModeManager::ResetMap() {
    GameManager::ResetMap();
    history.Clear();
}

bool LeisureModeManager::CanUndo() const {
    return !history.Empty() && !isPause && CurrentState() == GameState::EnterLevel;
}

bool LeisureModeManager::Undo() {
    if (!CanUndo()) {
        return false;
    }
    // CanUndo has made sure the history is not empty, so Pop gives a value here.
    PairHistory::Before before = *history.Pop();
    // Into the shared instance: the view keeps reading it.
    *matrix = std::move(before.board);
    score = before.score;
    pairNum = before.pairNum;
    balancePoint = before.balancePoint;
    // Only the counts that change are published: each one redraws its label.
    if (before.shuffeNum != ShuffeNum()) {
        SetShuffeNum(before.shuffeNum);
    }
    if (before.searchNum != SearchNum()) {
        SetSearchNum(before.searchNum);
    }
    if (before.timeNum != TimeNum()) {
        SetTimeNum(before.timeNum);
    }
    // The joinable pair was kept with its board, so it is put back and not searched for again.
    currentPairCellIds = before.nextPair;
    ShowBalance();
    if (mapUI != nullptr) {
        mapUI->Restored(*matrix);
    }
    UpdateGuide();
    return true;
}

PairHistory::Before LeisureModeManager::Current() const {
    return {*matrix,     currentPairCellIds, score,     pairNum,
            ShuffeNum(), SearchNum(),        TimeNum(), balancePoint};
}

void LeisureModeManager::ShowBalance() const {
    if (mapUI != nullptr) {
        // The cast keeps the fraction: 2000 of 8000 fills 0.25 of the bar, where dividing whole
        // numbers would give 0.
        mapUI->UpdateCountDownBar(static_cast<float>(balancePoint) /
                                  Consts::neededScoreNumToExchange);
    }
}
