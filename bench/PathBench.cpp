// GetWayBetweenTwoCell on typical pairs, each taken from the fixture boards.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchBoards.h"
#include "BenchRegistration.h"
#include "board/CoreGame.h"

namespace {

using PairTest = bool (*)(const Matrix&, const Cell&, const Cell&);

// A named case: FindPair searches the boards of `kind` for a pair that passes `fits`, and `name`
// ends the benchmark's name.
struct PathCase {
    const char* name;
    BoardKind kind;
    PairTest fits;
};

bool SamePicture(const Matrix& m, const Cell& a, const Cell& b) {
    return m[a] == m[b];
}

// Reads all four neighbours without a bounds check, so the cell must not lie on the border.
// OccupiedCells keeps to that.
bool HasEmptyNeighbour(const Matrix& m, const Cell& cell) {
    return m(cell.row - 1, cell.col) == 0 || m(cell.row + 1, cell.col) == 0 ||
           m(cell.row, cell.col - 1) == 0 || m(cell.row, cell.col + 1) == 0;
}

bool OnBorder(const Matrix& m, const Cell& cell) {
    return cell.row == 0 || cell.col == 0 || cell.row == m.Rows() - 1 || cell.col == m.Cols() - 1;
}

// The row and column distances must add up to 1: (3,4) and (3,5) pass with 0 + 1, a diagonal pair
// fails with 1 + 1.
bool Adjacent(const Matrix& m, const Cell& a, const Cell& b) {
    return SamePicture(m, a, b) && std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

/// Two bends, with the vertical leg strictly inside the column span.
bool RectPath(const Matrix& m, const Cell& a, const Cell& b) {
    if (!SamePicture(m, a, b) || a.row == b.row || a.col == b.col) {
        return false;
    }
    const int c = CoreGame::CheckRectX(m, a, b);
    // For columns 3 and 7 this accepts 4 to 6; a leg in column 3 or 7 itself would save a bend. A
    // result of -1, no such leg, fails the first comparison.
    return c > std::min(a.col, b.col) && c < std::max(a.col, b.col);
}

/// Joined only by a leg along the empty border, after both span searches failed.
bool BorderDetour(const Matrix& m, const Cell& a, const Cell& b) {
    if (!SamePicture(m, a, b) || CoreGame::CheckRectX(m, a, b) != -1 ||
        CoreGame::CheckRectY(m, a, b) != -1) {
        return false;
    }
    const std::vector<Cell> way = CoreGame::GetWayBetweenTwoCell(m, a, b);
    // Four cells are the two ends with the two bends between them, so both bends have to lie on
    // the border.
    return way.size() == 4 && OnBorder(m, way[1]) && OnBorder(m, way[2]);
}

/// Equal cards that a path could leave, in different rows and columns, yet not joinable.
bool BlockedEqual(const Matrix& m, const Cell& a, const Cell& b) {
    // The path search comes last, so it runs only for pairs that passed the cheap tests.
    return SamePicture(m, a, b) && a.row != b.row && a.col != b.col && HasEmptyNeighbour(m, a) &&
           HasEmptyNeighbour(m, b) && CoreGame::GetWayBetweenTwoCell(m, a, b).empty();
}

bool DifferentPictures(const Matrix& m, const Cell& a, const Cell& b) {
    return !SamePicture(m, a, b);
}

constexpr PathCase kCases[] = {
    {"Adjacent", BoardKind::HardFull, Adjacent},
    {"RectTwoBends", BoardKind::HardCleared, RectPath},
    {"BorderDetour", BoardKind::HardFull, BorderDetour},
    {"BlockedEqual", BoardKind::HardStuckCleared, BlockedEqual},
    {"DifferentPictures", BoardKind::HardFull, DifferentPictures},
};

// The board is held by pointer and must outlive the benchmark run, which comes after registration.
struct Found {
    const Matrix* board;
    Cell a;
    Cell b;
};

std::vector<Cell> OccupiedCells(const Matrix& m) {
    std::vector<Cell> cells;
    // The outer ring is left out: with 10 rows, r runs from 1 to 8.
    for (int r = 1; r < m.Rows() - 1; ++r) {
        for (int c = 1; c < m.Cols() - 1; ++c) {
            if (m(r, c) != 0) {
                cells.emplace_back(r, c);
            }
        }
    }
    return cells;
}

/// The first pair of occupied inner cells, in row-major order, that fits the case.
Found FindPair(const PathCase& pathCase) {
    for (const Matrix& m : BenchBoards::Of(pathCase.kind)) {
        const std::vector<Cell> cells = OccupiedCells(m);
        for (size_t i = 0; i < cells.size(); ++i) {
            // Starting at i + 1 tests each pair once, the earlier cell as `a`: four cells give six
            // pairs.
            for (size_t j = i + 1; j < cells.size(); ++j) {
                if (pathCase.fits(m, cells[i], cells[j])) {
                    return {&m, cells[i], cells[j]};
                }
            }
        }
    }
    std::fprintf(stderr, "no pair fits the path case %s\n", pathCase.name);
    // A case without a pair ends the whole program, so it cannot go missing from the results
    // unnoticed.
    std::abort();
}

void FindWay(benchmark::State& state, Found pair) {
    const AllocationCounter allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoreGame::GetWayBetweenTwoCell(*pair.board, pair.a, pair.b));
    }
    // Reported before the label is built, so the label's strings are not counted.
    allocations.Report(state);
    state.SetLabel(pair.a.ToString() + "-" + pair.b.ToString());
}

}  // namespace

void RegisterPathBenchmarks() {
    for (const PathCase& each : kCases) {
        const std::string name = std::string("GetWayBetweenTwoCell/") + each.name;
        // FindPair runs here, at registration, which keeps its long search out of the measured
        // time.
        benchmark::RegisterBenchmark(name.c_str(), FindWay, FindPair(each));
    }
}
