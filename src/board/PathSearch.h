// The connection-path rules, written once for a grid view and its transpose.
#pragma once

#include "Cell.h"
#include "TransposedGrid.h"

/// A path found between two cells, kept on the stack: no way, a straight segment, or a
/// path through two corners (one of them may repeat an end cell when there is one bend).
struct Way {
    int length = 0;  ///< 0, 2 or 4 entries, as in the list the game draws.
    Cell corner1{0, 0};
    Cell corner2{0, 0};
};

/// The searches of the path rules. Each row search serves as the column search on the
/// transposed view, so the two cannot drift apart.
template <class Grid>
struct PathSearch {
    /// Column of a vertical leg within the pair's column span, the smallest that works; or -1.
    static int RectX(const Grid& grid, const Cell& a, const Cell& b) {
        const Cell& left = b.col < a.col ? b : a;
        const Cell& right = b.col < a.col ? a : b;
        for (int c = left.col; c <= right.col; ++c) {
            if (c > left.col && grid.Occupied(left.row, c)) {
                return -1;
            }
            if ((!grid.Occupied(right.row, c) || c == right.col) &&
                grid.LineY(left.row, right.row, c) && grid.LineX(c, right.col, right.row)) {
                return c;
            }
        }
        return -1;
    }

    /// Column of a vertical leg outside both columns: type 1 to the right, -1 to the left.
    static int MoreLineX(const Grid& grid, const Cell& a, const Cell& b, int type) {
        const Cell& left = b.col < a.col ? b : a;
        const Cell& right = b.col < a.col ? a : b;
        // The leg that passes the other card's column crosses it at this cell.
        const Cell crossing = type == 1 ? Cell(left.row, right.col) : Cell(right.row, left.col);
        if (grid.Occupied(crossing.row, crossing.col) && left.col != right.col) {
            return -1;
        }
        if (!grid.LineX(left.col, right.col, crossing.row)) {
            return -1;
        }
        // The empty border column ends the walk; the bound only guards a malformed board.
        for (int c = crossing.col + type; c >= 0 && c < grid.Cols(); c += type) {
            if (grid.Occupied(left.row, c) || grid.Occupied(right.row, c)) {
                return -1;
            }
            if (grid.LineY(left.row, right.row, c)) {
                return c;
            }
        }
        return -1;
    }

    /// Row of a horizontal leg within the pair's row span, the smallest that works; or -1.
    static int RectY(const Grid& grid, const Cell& a, const Cell& b) {
        using Flipped = TransposedGrid<Grid>;
        return PathSearch<Flipped>::RectX(Flipped(grid), Flipped::Flip(a), Flipped::Flip(b));
    }

    /// Row of a horizontal leg outside both rows: type 1 above, -1 below; or -1.
    static int MoreLineY(const Grid& grid, const Cell& a, const Cell& b, int type) {
        using Flipped = TransposedGrid<Grid>;
        return PathSearch<Flipped>::MoreLineX(Flipped(grid), Flipped::Flip(a), Flipped::Flip(b),
                                              type);
    }

    /// The way between a and b in the fixed order of preference: straight along the row,
    /// along the column, inside the column span, inside the row span, right, left, above, below.
    static Way FindWay(const Grid& grid, const Cell& a, const Cell& b) {
        if (!grid.Occupied(a.row, a.col) || !grid.Occupied(b.row, b.col)) {
            return {};
        }
        if (a.row == b.row && a.col == b.col) {
            return {};
        }
        if (grid.Value(a.row, a.col) != grid.Value(b.row, b.col)) {
            return {};
        }
        if (a.row == b.row && grid.LineX(a.col, b.col, a.row)) {
            return {2};
        }
        if (a.col == b.col && grid.LineY(a.row, b.row, a.col)) {
            return {2};
        }
        if (const int c = RectX(grid, a, b); c != -1) {
            return {4, Cell(a.row, c), Cell(b.row, c)};
        }
        if (const int r = RectY(grid, a, b); r != -1) {
            return {4, Cell(r, a.col), Cell(r, b.col)};
        }
        int c = MoreLineX(grid, a, b, 1);
        if (c == -1) {
            c = MoreLineX(grid, a, b, -1);
        }
        if (c != -1) {
            return {4, Cell(a.row, c), Cell(b.row, c)};
        }
        int r = MoreLineY(grid, a, b, 1);
        if (r == -1) {
            r = MoreLineY(grid, a, b, -1);
        }
        if (r != -1) {
            return {4, Cell(r, a.col), Cell(r, b.col)};
        }
        return {};
    }
};
