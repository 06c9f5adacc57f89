/*
 * Answers questions about a board by exhaustive search. A breadth-first test decides whether two
 * equal cards can be joined, and both pair searches run the same double loop, so a difference
 * between their answers comes from the joining test alone. Counting pairs and working a board into
 * a stuck state build on that test too. The scans for cards leave out the outermost rows and
 * columns, while paths may run through them. The functions keep no state; the random ones draw
 * from the caller's generator.
 */
#include "ReferenceSearch.h"

#include <array>
#include <utility>
#include <vector>

#include "board/BaseUtil.h"
#include "board/CoreGame.h"

namespace reference {

namespace {

constexpr std::array<std::pair<int, int>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Returns the first pair in row-major order that `joinable` accepts, or a default PairRecord when
// there is none. The inner loop also offers the outer cell itself, so `joinable` has to refuse a
// cell paired with itself.
template <class Joinable>
PairRecord DoubleLoop(const Matrix& m, Joinable joinable) {
    for (int i = 1; i <= m.Rows() - 2; ++i) {
        for (int j = 1; j <= m.Cols() - 2; ++j) {
            if (m(i, j) == 0) {
                continue;
            }
            for (int k = 1; k <= m.Rows() - 2; ++k) {
                for (int l = 1; l <= m.Cols() - 2; ++l) {
                    // Skips only cells that lie in both an earlier row and an earlier column. From
                    // (3, 3), cell (2, 2) is skipped, but (2, 5) is tried again although it
                    // already had its turn as the outer cell.
                    if ((k < i && l < j) || m(k, l) == 0) {
                        continue;
                    }
                    if (joinable(m, Cell(i, j), Cell(k, l))) {
                        return PairRecord(BaseUtil::GetCellId(Cell(i, j), 0, m.Cols()),
                                          BaseUtil::GetCellId(Cell(k, l), 0, m.Cols()));
                    }
                }
            }
        }
    }
    return {};
}

std::vector<Cell> OccupiedCells(const Matrix& m) {
    std::vector<Cell> cells;
    for (int r = 1; r <= m.Rows() - 2; ++r) {
        for (int c = 1; c <= m.Cols() - 2; ++c) {
            if (m(r, c) > 0) {
                cells.emplace_back(r, c);
            }
        }
    }
    return cells;
}

}  // namespace

// Each round extends straight runs from the cells first reached in the round before, so three
// rounds mean at most two turns. With cards at (1, 1), (1, 2) and (1, 3) and an empty row 0, the
// outer two join in round 3: up to (0, 1), along to (0, 3), down to (1, 3).
bool BfsJoinable(const Matrix& m, const Cell& a, const Cell& b) {
    if (m[a] == 0 || m[b] == 0 || m[a] != m[b] || (a.row == b.row && a.col == b.col)) {
        return false;
    }
    // level[r][c]: fewest segments that reach the empty cell (r, c) from a.
    std::vector<int> level(static_cast<size_t>(m.Rows()) * m.Cols(), -1);
    std::vector<Cell> frontier{a};
    for (int segments = 1; segments <= 3; ++segments) {
        std::vector<Cell> next;
        for (const Cell& from : frontier) {
            for (auto [dr, dc] : kSteps) {
                // Rays pass through cells reached before; they stop at the first card.
                for (int r = from.row + dr, c = from.col + dc; m.Contains(r, c); r += dr, c += dc) {
                    // Has to come before the test for a card: b holds a card itself and would
                    // otherwise end the run.
                    if (r == b.row && c == b.col) {
                        return true;
                    }
                    if (m(r, c) != 0) {
                        break;
                    }
                    int& seen = level[static_cast<size_t>(r) * m.Cols() + c];
                    // The first round to reach a cell uses the fewest segments, so a cell enters a
                    // frontier only once.
                    if (seen == -1) {
                        seen = segments;
                        next.emplace_back(r, c);
                    }
                }
            }
        }
        frontier = std::move(next);
    }
    return false;
}

PairRecord LiteralAvailablePair(const Matrix& matrix) {
    return DoubleLoop(matrix, [](const Matrix& m, const Cell& a, const Cell& b) {
        return !CoreGame::GetWayBetweenTwoCell(m, a, b).empty();
    });
}

PairRecord BfsAvailablePair(const Matrix& matrix) {
    return DoubleLoop(matrix, BfsJoinable);
}

int CountJoinablePairs(const Matrix& matrix) {
    const std::vector<Cell> cells = OccupiedCells(matrix);
    int count = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Starting at i + 1 counts each pair once and never pairs a cell with itself.
        for (size_t j = i + 1; j < cells.size(); ++j) {
            count += BfsJoinable(matrix, cells[i], cells[j]) ? 1 : 0;
        }
    }
    return count;
}

// Tries random exchanges and keeps those that don't raise the number of joinable pairs. Accepting
// an equal number lets the search move on where no single exchange lowers it. Undone exchanges
// count towards `maxSwaps` as well.
bool MakeStuck(Matrix& matrix, std::mt19937& rng, int maxSwaps) {
    const std::vector<Cell> cells = OccupiedCells(matrix);
    // With no cells, `cells.size() - 1` below would wrap around to a huge upper bound.
    if (cells.size() < 2) {
        return CountJoinablePairs(matrix) == 0;
    }
    std::uniform_int_distribution<size_t> pick(0, cells.size() - 1);
    int joinable = CountJoinablePairs(matrix);
    for (int swaps = 0; joinable > 0 && swaps < maxSwaps; ++swaps) {
        const Cell& x = cells[pick(rng)];
        const Cell& y = cells[pick(rng)];
        std::swap(matrix[x], matrix[y]);
        const int after = CountJoinablePairs(matrix);
        if (after <= joinable) {
            joinable = after;
        } else {
            std::swap(matrix[x], matrix[y]);
        }
    }
    return joinable == 0;
}

// Equal cards are taken whether or not they can be joined, and the removal ends early once no two
// are equal. The draw is over pairs, so a picture on four cells has 6 chances against 1 for a
// picture on two.
void RemoveRandomPairs(Matrix& matrix, int pairs, std::mt19937& rng) {
    for (int removed = 0; removed < pairs; ++removed) {
        const std::vector<Cell> cells = OccupiedCells(matrix);
        std::vector<std::pair<Cell, Cell>> equal;
        for (size_t i = 0; i < cells.size(); ++i) {
            for (size_t j = i + 1; j < cells.size(); ++j) {
                if (matrix[cells[i]] == matrix[cells[j]]) {
                    equal.emplace_back(cells[i], cells[j]);
                }
            }
        }
        if (equal.empty()) {
            return;
        }
        const auto& [x, y] = equal[std::uniform_int_distribution<size_t>(0, equal.size() - 1)(rng)];
        matrix[x] = 0;
        matrix[y] = 0;
    }
}

}  // namespace reference
