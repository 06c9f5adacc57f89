// A grid view with rows and columns exchanged, so that each row search also serves columns.
#pragma once

#include "Cell.h"

/// Row r, column c of this view is row c, column r of the wrapped grid.
template <class Grid>
class TransposedGrid {
  public:
    /// Borrows the grid for the lifetime of the view.
    explicit TransposedGrid(const Grid& grid) : grid(grid) {}

    int Rows() const { return grid.Cols(); }
    int Cols() const { return grid.Rows(); }
    int Value(int row, int col) const { return grid.Value(col, row); }
    bool Occupied(int row, int col) const { return grid.Occupied(col, row); }
    bool LineX(int y1, int y2, int x) const { return grid.LineY(y1, y2, x); }
    bool LineY(int x1, int x2, int y) const { return grid.LineX(x1, x2, y); }

    static Cell Flip(const Cell& cell) { return Cell(cell.col, cell.row); }

  private:
    const Grid& grid;
};
