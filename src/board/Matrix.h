// The board matrix: picture numbers indexed [row, col], border included, row 0 at the bottom.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "Cell.h"

/// A rows x cols grid of signed 32-bit values, stored row-major. 0 is an empty cell,
/// 1 to 30 a card's picture. The game shares one instance between its manager and its view.
class Matrix {
  public:
    /// A matrix of the given size with every cell 0.
    Matrix(int rows, int cols)
        : rowCount(rows), colCount(cols), values(static_cast<size_t>(rows) * cols, 0) {
        assert(rows >= 0 && cols >= 0);
    }

    int Rows() const { return rowCount; }
    int Cols() const { return colCount; }

    int32_t& operator()(int row, int col) { return values[Index(row, col)]; }
    int32_t operator()(int row, int col) const { return values[Index(row, col)]; }
    int32_t& operator[](const Cell& cell) { return (*this)(cell.row, cell.col); }
    int32_t operator[](const Cell& cell) const { return (*this)(cell.row, cell.col); }

    /// The values in row-major order, Rows() * Cols() of them, for loops over every cell.
    const int32_t* Data() const { return values.data(); }

    bool Contains(int row, int col) const {
        return row >= 0 && row < rowCount && col >= 0 && col < colCount;
    }

    bool operator==(const Matrix& other) const = default;

  private:
    size_t Index(int row, int col) const {
        assert(Contains(row, col) && "matrix index outside the board");
        return static_cast<size_t>(row) * colCount + col;
    }

    int rowCount;
    int colCount;
    std::vector<int32_t> values;
};
