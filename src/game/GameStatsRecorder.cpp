/*
 * Feeds each unpaused frame's duration to the keeper, which ignores it outside a game.
 */
#include "game/GameStatsRecorder.h"

#include "engine/core/Time.h"
#include "game/GameManager.h"

void GameStatsRecorder::Update() {
    if (manager != nullptr && !manager->isPause) {
        keeper.AddPlayTime(engine::Time::DeltaTime());
    }
}
