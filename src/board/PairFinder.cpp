/*
 * Finds the first joinable pair without testing each card against the whole board. Group lists the
 * occupied inner cells in row-major order and sorts them into buckets by picture. Find then
 * compares each card only with its own bucket, and Joinable drops hopeless candidates before
 * running the path search.
 */
#include "PairFinder.h"

#include <cstdlib>

#include "BaseUtil.h"
#include "MatrixGrid.h"
#include "PathSearch.h"

namespace {

// Reads all four sides unchecked, so the cell must be an inner one.
bool HasEmptyNeighbour(const Matrix& matrix, int row, int col) {
    return matrix(row - 1, col) <= Consts::NotBarrier ||
           matrix(row + 1, col) <= Consts::NotBarrier ||
           matrix(row, col - 1) <= Consts::NotBarrier || matrix(row, col + 1) <= Consts::NotBarrier;
}

}  // namespace

PairRecord PairFinder::Find(const Matrix& matrix) {
    if (matrix.Rows() < 3 || matrix.Cols() < 3) {
        return {};
    }
    Group(matrix);
    for (const Candidate& a : cells) {
        // Pictures whose values differ by a multiple of kGroups share a bucket, so Joinable still
        // compares the values.
        const int group = a.value % kGroups;
        for (int k = groupStart[group]; k < groupStart[group + 1]; ++k) {
            const Candidate& b = grouped[k];
            if (b.row < a.row && b.col < a.col) {
                continue;  // the plain loop never pairs a card with one below and left of it
            }
            if (Joinable(matrix, a, b)) {
                return PairRecord(BaseUtil::GetCellId(Cell(a.row, a.col), 0, matrix.Cols()),
                                  BaseUtil::GetCellId(Cell(b.row, b.col), 0, matrix.Cols()));
            }
        }
    }
    return {};
}

void PairFinder::Group(const Matrix& matrix) {
    cells.clear();
    std::array<int, kGroups> counts{};
    for (int r = 1; r < matrix.Rows() - 1; ++r) {
        for (int c = 1; c < matrix.Cols() - 1; ++c) {
            const int32_t value = matrix(r, c);
            if (value > Consts::NotBarrier) {
                cells.push_back({r, c, value, HasEmptyNeighbour(matrix, r, c)});
                ++counts[value % kGroups];
            }
        }
    }
    // Bucket g fills grouped from groupStart[g] up to groupStart[g + 1]; counts 0, 2, 3 give
    // starts 0, 0, 2, 5.
    groupStart[0] = 0;
    for (int g = 0; g < kGroups; ++g) {
        groupStart[g + 1] = groupStart[g] + counts[g];
    }
    grouped.resize(cells.size(), Candidate{0, 0, 0, false});
    std::array<int, kGroups> next{};
    std::copy(groupStart.begin(), groupStart.end() - 1, next.begin());
    // Filling in cell order keeps each bucket row-major, so the first match in Find is the
    // earliest partner.
    for (const Candidate& cell : cells) {
        grouped[next[cell.value % kGroups]++] = cell;
    }
}

bool PairFinder::Joinable(const Matrix& matrix, const Candidate& a, const Candidate& b) {
    // A card's bucket contains the card itself, which must not become its own partner.
    if (a.value != b.value || (a.row == b.row && a.col == b.col)) {
        return false;
    }
    // A path leaves each card through a neighbouring cell, which is empty unless it is the
    // other card; a card walled in on all four sides can only join its neighbour.
    const bool adjacent = std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
    if (!adjacent && (!a.open || !b.open)) {
        return false;
    }
    return PathSearch<MatrixGrid>::FindWay(MatrixGrid(matrix), Cell(a.row, a.col),
                                           Cell(b.row, b.col))
               .length != 0;
}
