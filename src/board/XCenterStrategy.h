// Both halves of a row move towards its vertical centre line.
#pragma once

#include "ShiftStrategy.h"

class XCenterStrategy : public ShiftStrategy {
  public:
    XCenterStrategy() : ShiftStrategy(Axis::Horizontal) {}

  protected:
    int EmptiedEnd(int position, int length) const override {
        return OuterOfHalf(position, length);
    }
};
