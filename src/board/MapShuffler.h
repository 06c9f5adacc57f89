// The reshuffle pass that exchanges cards between occupied cells until a pair is joinable.
#pragma once

#include <functional>

#include "Cell.h"
#include "Matrix.h"
#include "PairRecord.h"

/// The rules behind the game manager's ResetMap. Every exchange goes through the caller's
/// swap, which must exchange the two cells' values in the matrix (and may update a view).
class MapShuffler {
  public:
    using SwapFunction = std::function<void(const Cell&, const Cell&)>;

    /// One pass over the matrix as the swaps change it: each occupied inner cell in row-major order
    /// is exchanged, on a draw of 0 from [0, 2), with the first occupied inner cell in row-major
    /// order that lies in a later row or a later column.
    static void ShufflePass(const Matrix& matrix, const SwapFunction& swap);

    /// True when two occupied cells show the same picture, the condition for a reshuffle
    /// to be able to end.
    static bool CanHoldPair(const Matrix& matrix);

    /// Repeats passes until the board has a joinable pair and returns its record. A board
    /// that cannot hold a pair is left as it is and gets an empty record at once.
    static PairRecord ResetMap(const Matrix& matrix, const SwapFunction& swap);
};
