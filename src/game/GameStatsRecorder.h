// The statistics' link to a game screen's manager: it keeps the clock of the time played.
#pragma once

#include "engine/core/Component.h"
#include "game/GameStatsKeeper.h"

class GameManager;

/// Made by the manager beside itself when its screen keeps statistics. Counts every frame
/// of a game in play towards its time played; a paused game is not played.
class GameStatsRecorder : public engine::Component {
  public:
    GameStatsRecorder() { SetUpdates(true); }

    GameStatsKeeper keeper;
    /// The manager of the same object; outlives the recorder's updates.
    const GameManager* manager = nullptr;

  protected:
    void Update() override;
};
