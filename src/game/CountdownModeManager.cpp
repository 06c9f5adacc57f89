#include "game/CountdownModeManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/IBoardView.h"
#include "game/SaturatingAdd.h"

namespace {

// On Hard, from this level on each new board gets less time, down to the floor.
constexpr int kFirstShrinkingLevel = 10;
constexpr float kShrinkPerLevel = 10.0f;
constexpr float kShortestMatchTime = 180.0f;

}  // namespace

void CountdownModeManager::NewGame() {
    BuildBoard();
    if (difficultLevel == DifficultLevel::Hard && level >= kFirstShrinkingLevel) {
        matchTime = std::max(matchTime - kShrinkPerLevel, kShortestMatchTime);
    }
    remainTime = matchTime;
}

void CountdownModeManager::DoPair(const Cell& cell1, const Cell& cell2) {
    GameManager::DoPair(cell1, cell2);
    score = SaturatingAdd(score, increaseScore);
}

void CountdownModeManager::Update() {
    // The clock starts with the game, and only the pause stops it: it also runs while a
    // pair is removed and while a reshuffle waits. It stops while the next level waits for
    // a clearable board, which has no clock of its own yet.
    if (fsm == nullptr || isPause || CurrentState() == GameState::CreateNextLevel) {
        return;
    }
    remainTime -= static_cast<float>(engine::Time::DeltaTime());
    if (remainTime > 0.0f) {
        if (mapUI != nullptr) {
            mapUI->UpdateCountDownBar(remainTime / matchTime);
        }
    } else if (!GameIsLost()) {
        RequestState(GameState::EndGame);
    }
}
