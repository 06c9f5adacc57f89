// Random keys per cell and picture, whose sums hash a board of one size.
#pragma once

#include <vector>

#include "BoardKey.h"
#include "Matrix.h"

/// The keys come from a fixed seed, so one board always has one key, in any thread.
class ZobristTable {
  public:
    /// Keys for a rows x cols board with pictures 1 to 31.
    ZobristTable(int rows, int cols);

    /// The key of the cards on `board`, which must have the table's size.
    BoardKey KeyOf(const Matrix& board) const;

  private:
    int cols;
    std::vector<BoardKey> keys;  ///< per cell in row-major order, per picture
};
