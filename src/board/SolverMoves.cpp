/*
 * Lists the joinable pairs of a position and orders them by score. Collect first lays the cards
 * out in one run per picture, Generate then searches paths only between cards of the same run, and
 * SortBest puts the highest score in front. The runs are members rebuilt by each Generate call, so
 * one object cannot serve two calls at once.
 */
#include "SolverMoves.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "MatrixGrid.h"
#include "PathSearch.h"

namespace {

bool Empty(const int32_t* cell) {
    return *cell <= Consts::NotBarrier;
}

/// Empty cells beside a card, read from a row-major array of `cols` columns.
int EmptySides(const int32_t* cell, int cols) {
    return Empty(cell - cols) + Empty(cell + cols) + Empty(cell - 1) + Empty(cell + 1);
}

}  // namespace

void SolverMoves::Generate(const Matrix& board, bool cardsStay, std::vector<SolverMove>& moves) {
    moves.clear();
    Collect(board);
    const MatrixGrid grid(board);
    for (int value = 1; value < kValues; ++value) {
        const int begin = groupStart[value];
        const int end = groupStart[value + 1];
        const bool lastTwo = end - begin == 2;
        for (int i = begin; i < end; ++i) {
            for (int j = i + 1; j < end; ++j) {
                const Card& a = cards[i];
                const Card& b = cards[j];
                // A path leaves each card through an empty neighbour unless the two touch.
                const bool touching = std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
                if (!touching && (!a.open || !b.open)) {
                    continue;
                }
                const Cell cellA(a.row, a.col);
                const Cell cellB(b.row, b.col);
                if (PathSearch<MatrixGrid>::FindWay(grid, cellA, cellB).length == 0) {
                    continue;
                }
                // The assign also throws away the moves gathered so far, so the list holds this
                // single pair.
                if (cardsStay && lastTwo) {
                    moves.assign(1, SolverMove{cellA, cellB, 0});
                    return;
                }
                // A picture's last pair can only help; after it, the pair that uncovers most.
                moves.push_back({cellA, cellB, (lastTwo ? 100 : 0) + a.covering + b.covering});
            }
        }
    }
    SortBest(moves);
}

void SolverMoves::Collect(const Matrix& board) {
    const int cols = board.Cols();
    const int32_t* cells = board.Data();
    int counts[kValues + 1] = {};
    // This count takes in the border columns but the placing loop below does not, so the two agree
    // only while the border holds no cards.
    for (int i = cols; i < (board.Rows() - 1) * cols; ++i) {
        assert(cells[i] >= 0 && cells[i] < kValues && "the solver takes pictures 0 to 31");
        counts[cells[i]] += cells[i] > Consts::NotBarrier ? 1 : 0;
    }
    groupStart[0] = 0;
    // Running totals: counts of 0, 2 and 4 for values 0 to 2 give starts 0, 0, 2 and 6, so picture
    // 2 fills cards 2 to 5.
    for (int v = 0; v < kValues; ++v) {
        groupStart[v + 1] = groupStart[v] + counts[v];
    }
    cards.resize(groupStart[kValues], Card{0, 0, false, 0});
    int next[kValues];
    // A separate write position per picture moves on as cards are placed, while groupStart keeps
    // the bounds Generate reads.
    std::copy(groupStart.begin(), groupStart.end() - 1, next);
    for (int r = 1; r < board.Rows() - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            const int32_t* cell = cells + r * cols + c;
            if (!Empty(cell)) {
                const int empty = EmptySides(cell, cols);
                cards[next[*cell]++] = Card{r, c, empty > 0, 4 - empty};
            }
        }
    }
}

void SolverMoves::SortBest(std::vector<SolverMove>& moves) {
    // An insertion sort: stable, and no buffer to allocate for the few moves of a position.
    for (size_t i = 1; i < moves.size(); ++i) {
        const SolverMove move = moves[i];
        size_t j = i;
        for (; j > 0 && moves[j - 1].score < move.score; --j) {
            moves[j] = moves[j - 1];
        }
        moves[j] = move;
    }
}
