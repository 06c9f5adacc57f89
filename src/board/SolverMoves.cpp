#include "SolverMoves.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "MatrixGrid.h"
#include "PathSearch.h"

namespace {

bool EmptyAt(const Matrix& board, int row, int col) {
    return board(row, col) <= Consts::NotBarrier;
}

bool CanLeave(const Matrix& board, int row, int col) {
    return EmptyAt(board, row - 1, col) || EmptyAt(board, row + 1, col) ||
           EmptyAt(board, row, col - 1) || EmptyAt(board, row, col + 1);
}

/// Cards beside (row, col) that its removal brings nearer to an open side.
int OccupiedNeighbours(const Matrix& board, int row, int col) {
    return 4 - (EmptyAt(board, row - 1, col) + EmptyAt(board, row + 1, col) +
                EmptyAt(board, row, col - 1) + EmptyAt(board, row, col + 1));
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
                if (cardsStay && lastTwo) {
                    moves.assign(1, SolverMove{cellA, cellB, 0});
                    return;
                }
                moves.push_back({cellA, cellB, Score(board, a, b, lastTwo)});
            }
        }
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const SolverMove& x, const SolverMove& y) { return x.score > y.score; });
}

void SolverMoves::Collect(const Matrix& board) {
    std::array<int, kValues + 1> counts{};
    for (int r = 1; r < board.Rows() - 1; ++r) {
        for (int c = 1; c < board.Cols() - 1; ++c) {
            const int32_t value = board(r, c);
            assert(value >= 0 && value < kValues && "the solver takes pictures 0 to 31");
            ++counts[value];
        }
    }
    groupStart[0] = 0;
    for (int v = 0; v < kValues; ++v) {
        groupStart[v + 1] = groupStart[v] + counts[v];
    }
    cards.resize(groupStart[kValues], Card{0, 0, false});
    std::array<int, kValues> next{};
    std::copy(groupStart.begin(), groupStart.end() - 1, next.begin());
    for (int r = 1; r < board.Rows() - 1; ++r) {
        for (int c = 1; c < board.Cols() - 1; ++c) {
            cards[next[board(r, c)]++] = Card{r, c, CanLeave(board, r, c)};
        }
    }
}

int SolverMoves::Score(const Matrix& board, const Card& a, const Card& b, bool lastTwo) {
    // A picture's last pair can only help; after it, the pair that uncovers the most cards.
    return (lastTwo ? 100 : 0) + OccupiedNeighbours(board, a.row, a.col) +
           OccupiedNeighbours(board, b.row, b.col);
}
