#include "ShiftStrategy.h"

#include <cstdlib>

#include "Consts.h"

void ShiftStrategy::DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const {
    matrix[cell1] = Consts::NotBarrier;
    matrix[cell2] = Consts::NotBarrier;

    const int length = Length(matrix);
    const int p1 = Position(cell1);
    const int p2 = Position(cell2);
    const int end1 = EmptiedEnd(p1, length);
    const int end2 = EmptiedEnd(p2, length);
    // Cards that empty the same end of the same line share a part of it; the one nearer that
    // end goes first, because closing its gap does not move the other card.
    const bool sharePart = Line(cell1) == Line(cell2) && end1 == end2;
    if (sharePart && std::abs(p2 - end2) < std::abs(p1 - end1)) {
        CloseGap(matrix, cell2);
        CloseGap(matrix, cell1);
    } else {
        CloseGap(matrix, cell1);
        CloseGap(matrix, cell2);
    }
}

int ShiftStrategy::CentreOfHalf(int position, int length) {
    const int half = (length - 2) / 2;
    return position <= half ? half : half + 1;
}

int ShiftStrategy::OuterOfHalf(int position, int length) {
    const int half = (length - 2) / 2;
    return position <= half ? FirstInner() : LastInner(length);
}

void ShiftStrategy::CloseGap(Matrix& matrix, const Cell& removed) const {
    const int gap = Position(removed);
    const int end = EmptiedEnd(gap, Length(matrix));
    const int step = end > gap ? 1 : -1;
    auto at = [&](int position) -> int32_t& {
        return axis == Axis::Vertical ? matrix(position, removed.col)
                                      : matrix(removed.row, position);
    };
    for (int p = gap; p != end; p += step) {
        at(p) = at(p + step);
    }
    at(end) = Consts::NotBarrier;
}
