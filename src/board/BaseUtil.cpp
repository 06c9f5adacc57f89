/*
 * Maps cells to ids and back: with 12 columns, (2,3) gives 15 and 15 gives (2,3).
 */
#include "BaseUtil.h"

int BaseUtil::GetCellId(const Cell& cell, [[maybe_unused]] int rowNum, int colNum) {
    return (cell.row - 1) * colNum + cell.col;
}

Cell BaseUtil::GetCellById(int id, [[maybe_unused]] int rowNum, int colNum) {
    return Cell(id / colNum + 1, id % colNum);
}
