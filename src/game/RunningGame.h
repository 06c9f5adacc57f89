// What the statistics already hold of the game in play, kept beside its saved game.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/GameFigures.h"

/// A continued game reads it back, so that it goes on as the same game: its earlier part is
/// neither counted again nor lost.
struct RunningGame {
    int gameId = 0;
    int gameMode = 0;
    int difficultLevel = 0;
    /// 1 once the game is lost: a lost game continued from its save is not lost again.
    int lost = 0;
    /// The figures already added to the mode's record.
    GameFigures reported;

    /// The stored form: id, mode, difficulty, lost, then the figures in GameFigures' order.
    std::vector<int32_t> Encode() const;
    /// None for values no Encode gives.
    static std::optional<RunningGame> Decode(std::span<const int32_t> values);

    bool operator==(const RunningGame&) const = default;
};
