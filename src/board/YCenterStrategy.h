// Both halves of a column move towards its horizontal centre line.
#pragma once

#include "ShiftStrategy.h"

class YCenterStrategy : public ShiftStrategy {
  public:
    YCenterStrategy() : ShiftStrategy(Axis::Vertical) {}

  protected:
    int EmptiedEnd(int position, int length) const override {
        return OuterOfHalf(position, length);
    }
};
