// The rules of the board: creating a board, connection paths and the search for a pair.
#pragma once

#include <vector>

#include "Cell.h"
#include "Matrix.h"
#include "PairRecord.h"

/// Static operations on the board matrix; none of them keeps state, only CreateMatrix
/// draws from the random source, and none changes the matrix it is given.
class CoreGame {
  public:
    /// A new board of row x col cells (border included) filled with pairs of pictures 1 to 30,
    /// each picture at most 8 times, the border empty. Needs (row-2)*(col-2) <= 240.
    static Matrix CreateMatrix(int row, int col);

    /// The path between two inner cells: empty (not joinable), [cell1, cell2] for a straight
    /// segment, or [cell1, corner1, corner2, cell2].
    static std::vector<Cell> GetWayBetweenTwoCell(const Matrix& matrix, const Cell& cell1,
                                                  const Cell& cell2);

    /// True when row x is empty strictly between columns y1 and y2.
    static bool CheckLineX(const Matrix& matrix, int y1, int y2, int x);
    /// True when column y is empty strictly between rows x1 and x2.
    static bool CheckLineY(const Matrix& matrix, int x1, int x2, int y);
    /// Column of a vertical leg between the two cards' columns, or -1.
    static int CheckRectX(const Matrix& matrix, const Cell& cell1, const Cell& cell2);
    /// Row of a horizontal leg between the two cards' rows, or -1.
    static int CheckRectY(const Matrix& matrix, const Cell& cell1, const Cell& cell2);
    /// Column of a vertical leg right (type 1) or left (type -1) of both cards, or -1.
    static int CheckMoreLineX(const Matrix& matrix, const Cell& cell1, const Cell& cell2, int type);
    /// Row of a horizontal leg above (type 1) or below (type -1) both cards, or -1.
    static int CheckMoreLineY(const Matrix& matrix, const Cell& cell1, const Cell& cell2, int type);

    /// The first occupied inner cell in row-major order that has a joinable partner, mapped
    /// to its first joinable partner in row-major order (partners in earlier rows count only
    /// from the key's column on); empty when the board has no joinable pair.
    static PairRecord GetAvailablePair(const Matrix& matrix);
};
