// A view of a matrix that answers line tests in constant time from prefix counts.
#pragma once

#include <algorithm>
#include <vector>

#include "Consts.h"
#include "Matrix.h"

/// Counts of occupied cells along every row and column, rebuilt per search. The buffers
/// keep their capacity, so a reused index allocates nothing for boards it has seen.
class OccupancyIndex {
  public:
    /// Indexes the matrix, which must outlive every later query until the next Rebuild.
    void Rebuild(const Matrix& matrix);

    int Rows() const { return matrix->Rows(); }
    int Cols() const { return matrix->Cols(); }
    int Value(int row, int col) const { return (*matrix)(row, col); }
    bool Occupied(int row, int col) const { return (*matrix)(row, col) > Consts::NotBarrier; }

    /// True when every cell of row x strictly between columns y1 and y2 is empty.
    bool LineX(int y1, int y2, int x) const {
        const auto [lo, hi] = std::minmax(y1, y2);
        return hi - lo <= 1 || RowCount(x, hi) == RowCount(x, lo + 1);
    }

    /// True when every cell of column y strictly between rows x1 and x2 is empty.
    bool LineY(int x1, int x2, int y) const {
        const auto [lo, hi] = std::minmax(x1, x2);
        return hi - lo <= 1 || ColCount(y, hi) == ColCount(y, lo + 1);
    }

  private:
    /// Occupied cells of row `row` in columns [0, col).
    int RowCount(int row, int col) const { return rowPrefix[row * (Cols() + 1) + col]; }
    /// Occupied cells of column `col` in rows [0, row).
    int ColCount(int col, int row) const { return colPrefix[col * (Rows() + 1) + row]; }

    const Matrix* matrix = nullptr;
    std::vector<int> rowPrefix;
    std::vector<int> colPrefix;
};
