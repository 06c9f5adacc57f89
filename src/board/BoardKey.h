// A 128-bit hash of a board's cards, the key of the solver's table of refuted positions.
#pragma once

#include <cstdint>

#include "Matrix.h"

/// Two independent Zobrist-style sums over the cells: at the solver's node counts a false
/// match of both halves is far below one in a billion.
struct BoardKey {
    uint64_t low = 0;
    uint64_t high = 0;

    /// The key of the cards on `board`; boards of one size with the same cards have one key.
    static BoardKey Of(const Matrix& board);

    bool operator==(const BoardKey& other) const = default;
};
