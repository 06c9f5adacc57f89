// What one game adds to its mode's statistics besides its score and level.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// Counts that only grow while a game is played. The fields are kept in kFields' order.
struct GameFigures {
    int levelsCleared = 0;
    int pairsRemoved = 0;
    int hintsUsed = 0;
    int shufflesUsed = 0;
    int extraTimesUsed = 0;
    int secondsPlayed = 0;

    static constexpr std::array<int GameFigures::*, 6> kFields{
        &GameFigures::levelsCleared, &GameFigures::pairsRemoved,   &GameFigures::hintsUsed,
        &GameFigures::shufflesUsed,  &GameFigures::extraTimesUsed, &GameFigures::secondsPlayed,
    };

    /// Field by field, held at the int's limit.
    GameFigures Plus(const GameFigures& more) const;
    /// What grew since `earlier`, field by field; a field that shrank gives 0, so a damaged
    /// earlier report can never take figures away.
    GameFigures Since(const GameFigures& earlier) const;

    /// The stored form, shared by the records that hold figures: the fields in kFields' order.
    void AppendTo(std::vector<int32_t>& values) const;
    /// The figures stored from `first` on; values must hold kFields.size() from there.
    static GameFigures ReadFrom(std::span<const int32_t> values, std::size_t first);

    bool operator==(const GameFigures&) const = default;
};
