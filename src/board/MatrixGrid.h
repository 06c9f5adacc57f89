// The path searches' view of a matrix that tests each line cell by cell.
#pragma once

#include <algorithm>

#include "Consts.h"
#include "Matrix.h"

/// Reads the matrix directly; line tests walk the cells between their ends.
class MatrixGrid {
  public:
    /// Borrows the matrix for the lifetime of the view.
    explicit MatrixGrid(const Matrix& matrix) : matrix(matrix) {}
    MatrixGrid(Matrix&&) = delete;

    int Rows() const { return matrix.Rows(); }
    int Cols() const { return matrix.Cols(); }
    int Value(int row, int col) const { return matrix(row, col); }
    bool Occupied(int row, int col) const { return matrix(row, col) > Consts::NotBarrier; }

    /// True when every cell of row x strictly between columns y1 and y2 is empty.
    bool LineX(int y1, int y2, int x) const {
        for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y) {
            if (Occupied(x, y)) {
                return false;
            }
        }
        return true;
    }

    /// True when every cell of column y strictly between rows x1 and x2 is empty.
    bool LineY(int x1, int x2, int y) const {
        for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x) {
            if (Occupied(x, y)) {
                return false;
            }
        }
        return true;
    }

  private:
    const Matrix& matrix;
};
