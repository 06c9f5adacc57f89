// The lower half of a column moves down, the upper half moves up.
#pragma once

#include "ShiftStrategy.h"

class TopAndBottomStrategy : public ShiftStrategy {
  public:
    TopAndBottomStrategy() : ShiftStrategy(Axis::Vertical) {}

  protected:
    int EmptiedEnd(int position, int length) const override {
        return CentreOfHalf(position, length);
    }
};
