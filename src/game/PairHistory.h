// What the pairs of a level took away, newest last, so that they can be taken back.
#pragma once

#include <optional>
#include <vector>

#include "board/Matrix.h"
#include "board/PairRecord.h"

/// A stack of the game as it stood before each pair; it lives with the manager only and is
/// never saved.
class PairHistory {
  public:
    /// Everything a pair changes: the board after its shift, the board's first joinable pair,
    /// the score, the pairs left, the counts, and Leisure's points towards the next free
    /// shuffle.
    struct Before {
        Matrix board;
        PairRecord nextPair;
        int score = 0;
        int pairNum = 0;
        int shuffeNum = 0;
        int searchNum = 0;
        int timeNum = 0;
        int balancePoint = 0;

        bool operator==(const Before&) const = default;
    };

    /// Keeps the game as it stands before a pair.
    void Push(Before before);
    /// The game before the newest pair kept, which leaves the history; none when it is empty.
    std::optional<Before> Pop();
    /// Forgets every pair: a new board has no way back.
    void Clear();
    bool Empty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }

  private:
    std::vector<Before> entries;
};
