/*
 * Turns the running game into a flat list of ints and back: four leading values, then the figures
 * from index 4.
 */
#include "game/RunningGame.h"

#include <algorithm>

std::vector<int32_t> RunningGame::Encode() const {
    std::vector<int32_t> values{gameId, gameMode, difficultLevel, lost};
    reported.AppendTo(values);
    return values;
}

std::optional<RunningGame> RunningGame::Decode(std::span<const int32_t> values) {
    // The length is tested first, so values[3] is read only when it exists. Together with the sign
    // test this leaves 0 and 1 for lost.
    if (values.size() != 4 + GameFigures::kFields.size() || values[3] > 1 ||
        !std::all_of(values.begin(), values.end(), [](int32_t v) { return v >= 0; })) {
        return std::nullopt;
    }
    RunningGame game;
    game.gameId = values[0];
    game.gameMode = values[1];
    game.difficultLevel = values[2];
    game.lost = values[3];
    game.reported = GameFigures::ReadFrom(values, 4);
    return game;
}
