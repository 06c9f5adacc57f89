// The common outline of the strategies that slide cards along a row or a column.
#pragma once

#include "IGameStrategy.h"

/// Removes both cards, then closes each card's gap on its line (its column when the slide
/// is vertical, its row when horizontal): the cells between the gap and the line's emptied
/// end move one step towards the gap and the emptied end becomes 0. A subclass only says
/// which end is emptied for a card at a given position.
class ShiftStrategy : public IGameStrategy {
  public:
    enum class Axis { Vertical, Horizontal };

    void DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const final;

  protected:
    explicit ShiftStrategy(Axis axis) : axis(axis) {}

    /// The end of the line emptied when the gap at `position` closes; `length` is the
    /// line's length with the border, so inner positions run from 1 to length - 2.
    virtual int EmptiedEnd(int position, int length) const = 0;

    /// Ends for the four shapes of slide.
    static int FirstInner() { return 1; }
    static int LastInner(int length) { return length - 2; }
    /// The end at the centre line of the card's half (halves move apart).
    static int CentreOfHalf(int position, int length);
    /// The outer end of the card's half (halves move towards the centre).
    static int OuterOfHalf(int position, int length);

  private:
    void CloseGap(Matrix& matrix, const Cell& removed) const;
    int Position(const Cell& cell) const { return axis == Axis::Vertical ? cell.row : cell.col; }
    int Line(const Cell& cell) const { return axis == Axis::Vertical ? cell.col : cell.row; }
    int Length(const Matrix& matrix) const {
        return axis == Axis::Vertical ? matrix.Rows() : matrix.Cols();
    }

    Axis axis;
};
