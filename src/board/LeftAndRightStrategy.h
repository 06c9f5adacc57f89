// The left half of a row moves left, the right half moves right.
#pragma once

#include "ShiftStrategy.h"

class LeftAndRightStrategy : public ShiftStrategy {
  public:
    LeftAndRightStrategy() : ShiftStrategy(Axis::Horizontal) {}

  protected:
    int EmptiedEnd(int position, int length) const override {
        return CentreOfHalf(position, length);
    }
};
