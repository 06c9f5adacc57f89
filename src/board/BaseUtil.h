// Conversions between a cell and its numeric id, the key of every dictionary of cells.
#pragma once

#include "Cell.h"

class BaseUtil {
  public:
    /// (row - 1) * colNum + col; colNum is the full matrix width. rowNum is not used.
    static int GetCellId(const Cell& cell, int rowNum, int colNum);

    /// The inverse of GetCellId for 0 <= col < colNum. colNum must not be 0.
    static Cell GetCellById(int id, int rowNum, int colNum);
};
