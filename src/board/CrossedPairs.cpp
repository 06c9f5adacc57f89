/*
 * Looks through the inner cells for a 2 x 2 square of two pictures crossed on its diagonals, such
 * as 5 7 over 7 5, and confirms that the board holds no more cards of either.
 */
#include "CrossedPairs.h"

#include <algorithm>

#include "Consts.h"

namespace {

int CountOf(const Matrix& board, int32_t value) {
    const int32_t* cells = board.Data();
    return static_cast<int>(std::count(cells, cells + board.Rows() * board.Cols(), value));
}

}  // namespace

bool CrossedPairs::Present(const Matrix& board) {
    // The bounds keep the square's far row and column off the border.
    for (int r = 1; r + 1 < board.Rows() - 1; ++r) {
        for (int c = 1; c + 1 < board.Cols() - 1; ++c) {
            const int32_t diagonal = board(r, c);
            const int32_t other = board(r, c + 1);
            if (diagonal <= Consts::NotBarrier || other <= Consts::NotBarrier ||
                diagonal == other || board(r + 1, c + 1) != diagonal || board(r + 1, c) != other) {
                continue;
            }
            // Rare enough that counting the whole board here costs nothing.
            if (CountOf(board, diagonal) == 2 && CountOf(board, other) == 2) {
                return true;
            }
        }
    }
    return false;
}
