// Whether a stored game holds only what the game can play, checked before any of it is taken.
#pragma once

#include <climits>
#include <optional>
#include <string>

#include "board/Consts.h"
#include "board/DifficultLevel.h"
#include "game/GameMode.h"
#include "game/StoredGame.h"

/// The one judge of a saved game, for the manager's restore and for `simulate --continue`.
/// The limits keep every number far from the int's end, so the game's own arithmetic (a
/// level more per cleared board, a score per pair) always has room to grow.
class SavedGameCheck {
  public:
    static constexpr int kMaxLevel = 1'000'000;
    static constexpr int kMaxScore = INT_MAX / 2;
    /// Of shuffles, hints and extra time each.
    static constexpr int kMaxCount = 1'000'000;
    /// Survival's bought time adds to the budget without a cap, so only a generous bound.
    static constexpr int kMaxSurvivalSeconds = 1'000'000;
    /// The pictures a new board is dealt from are 1 up to this (0 is an empty cell).
    static constexpr int kLargestCard = Consts::teskNum - 2;

    /// Why `game` cannot be restored as `mode` on `difficulty` (the stored mode and
    /// difficulty where none is given); empty when it can. The board must then have that
    /// difficulty's size and the time left must fit that mode.
    static std::string Problem(const StoredGame& game, std::optional<GameMode> mode = {},
                               std::optional<DifficultLevel> difficulty = {});
};
