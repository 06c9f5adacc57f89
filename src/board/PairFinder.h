// The search for the first joinable pair, with the same result as testing every pair of cells.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Matrix.h"
#include "PairRecord.h"

/// Finds the pair that the plain double loop over all cells would find, but only tests
/// cells with the same picture and skips cards that no path can leave. Its buffers are
/// reused, so repeated searches do not allocate.
class PairFinder {
  public:
    PairRecord Find(const Matrix& matrix);

  private:
    struct Candidate {
        int row;
        int col;
        int32_t value;
        bool open;  ///< has an empty neighbour, so a path can leave it
    };

    /// Pictures are grouped by their low bits; a group may mix values only on boards with
    /// values above the picture range, and the value test below keeps those exact.
    static constexpr int kGroups = 32;

    void Group(const Matrix& matrix);
    static bool Joinable(const Matrix& matrix, const Candidate& a, const Candidate& b);

    std::vector<Candidate> cells;    ///< occupied inner cells in row-major order
    std::vector<Candidate> grouped;  ///< the same cells by group, row-major within a group
    std::array<int, kGroups + 1> groupStart{};
};
