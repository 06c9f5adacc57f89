// A board coordinate: a row and a column of the matrix, border included.
#pragma once

#include <cstdint>
#include <string>

/// A cell of the board matrix. Cells have no value equality: code that must know
/// whether two cells are the same compares `row` and `col` itself.
class Cell {
  public:
    Cell(int32_t row, int32_t col) : row(row), col(col) {}

    /// "(row,col)" with no spaces, for example "(3,5)".
    std::string ToString() const;

    int32_t row;
    int32_t col;
};
