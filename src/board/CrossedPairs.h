// Two pictures that lock each other for good on a board whose cards never move.
#pragma once

#include "Matrix.h"

class CrossedPairs {
  public:
    /// True when a 2 x 2 square holds the last two cards of one picture on one diagonal and
    /// the last two of another picture on the other. Each card can then leave only away
    /// from its partner, so no path of three segments joins either pair while the other
    /// stays, and with cards that never move the board cannot be cleared.
    static bool Present(const Matrix& board);
};
