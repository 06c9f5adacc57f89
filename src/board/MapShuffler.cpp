/*
 * Shuffles by swapping cards between occupied cells, so the empty cells and the set of pictures
 * stay as they are. ResetMap first checks that some picture occurs twice, then repeats random
 * passes until CoreGame finds a joinable pair. The matrix is const here but changes under the
 * loops through the caller's swap.
 */
#include "MapShuffler.h"

#include <optional>
#include <unordered_set>

#include "Consts.h"
#include "CoreGame.h"
#include "Random.h"

namespace {

bool Occupied(const Matrix& matrix, int row, int col) {
    return matrix(row, col) > Consts::NotBarrier;
}

/// The first occupied inner cell in row-major order with row > i or col > j.
std::optional<Cell> FirstLaterCell(const Matrix& matrix, int i, int j) {
    for (int k = 1; k <= matrix.Rows() - 2; ++k) {
        for (int l = 1; l <= matrix.Cols() - 2; ++l) {
            // For the card at (3,2), an occupied (1,3) qualifies by its column and comes before
            // (3,3).
            if ((k > i || l > j) && Occupied(matrix, k, l)) {
                return Cell(k, l);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void MapShuffler::ShufflePass(const Matrix& matrix, const SwapFunction& swap) {
    for (int i = 1; i <= matrix.Rows() - 2; ++i) {
        for (int j = 1; j <= matrix.Cols() - 2; ++j) {
            if (!Occupied(matrix, i, j)) {
                continue;
            }
            if (const std::optional<Cell> partner = FirstLaterCell(matrix, i, j)) {
                if (Random::BoardRange(0, 2) == 0) {
                    swap(Cell(i, j), *partner);
                }
            }
        }
    }
}

bool MapShuffler::CanHoldPair(const Matrix& matrix) {
    std::unordered_set<int32_t> seen;
    for (int r = 1; r <= matrix.Rows() - 2; ++r) {
        for (int c = 1; c <= matrix.Cols() - 2; ++c) {
            if (Occupied(matrix, r, c) && !seen.insert(matrix(r, c)).second) {
                return true;
            }
        }
    }
    return false;
}

PairRecord MapShuffler::ResetMap(const Matrix& matrix, const SwapFunction& swap) {
    // Swaps do not change which pictures exist, so one check is enough; without it the loop below
    // would never end on a board with no two alike.
    if (!CanHoldPair(matrix)) {
        return {};
    }
    PairRecord record;
    do {
        ShufflePass(matrix, swap);
        record = CoreGame::GetAvailablePair(matrix);
    } while (record.Empty());
    return record;
}
