// How a bot (the simulation's, the demo's) chooses the pair it plays next.
#pragma once

#include <optional>
#include <vector>

#include "board/Cell.h"
#include "board/Matrix.h"
#include "board/PairRecord.h"

/// The bot's ways of choosing.
enum class BotKind {
    First,   ///< the pair the game found last (its currentPairCellIds)
    Random,  ///< any joinable pair, drawn from the seeded random source
};

/// Two cells of one picture that a path joins; `a` is touched first.
struct ChosenPair {
    Cell a;
    Cell b;
};

class PairPicker {
  public:
    /// First: the record's pair, its key cell as `a`. Random: one of JoinablePairs, each
    /// as likely, drawn from the rules' random source. Nothing when there is no pair.
    static std::optional<ChosenPair> Pick(BotKind bot, const Matrix& board,
                                          const PairRecord& found);

    /// Every joinable pair of the board once, in row-major order of `a` and then of `b`.
    static std::vector<ChosenPair> JoinablePairs(const Matrix& board);
};
