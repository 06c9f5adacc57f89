// A saved game as the preference store holds it, before the game trusts any of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/DifficultLevel.h"
#include "game/GameMode.h"

/// The values of one save mode, each as stored: nothing here says they make a game (see
/// SavedGameCheck). Absent values read as 0, an absent or damaged board as no values.
struct StoredGame {
    int gameMode = 0;
    int difficultLevel = 0;
    int level = 0;
    int score = 0;
    int remainTime = 0;  // whole seconds
    int searchNum = 0;
    int shuffeNum = 0;
    int timeNum = 0;
    int pairNum = 0;
    std::vector<int32_t> board;  // row-major, border included
    std::string deal;            // the code of its deal (DealCode); empty when absent

    /// The game stored under the current save mode of Settings.
    static StoredGame Read();

    /// The mode and the difficulty the stored ints name; none when they name no value.
    std::optional<GameMode> Mode() const;
    std::optional<DifficultLevel> Difficulty() const;
};
