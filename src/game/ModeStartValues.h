// What each mode starts a game with: its counts and its time budget, per difficulty.
#pragma once

#include "board/DifficultLevel.h"
#include "game/GameMode.h"

/// A mode's counts of shuffles, hints and extra time and the time budget of a level at the
/// start of a game. One table for the modes and for whoever checks a game against them.
struct ModeStartValues {
    int shuffeNum;
    int searchNum;
    int timeNum;
    float matchTime;

    /// The values `mode` starts with on `difficulty`.
    static ModeStartValues Of(GameMode mode, DifficultLevel difficulty);
};
