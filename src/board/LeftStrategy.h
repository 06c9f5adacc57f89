// Cards move along their row towards column 1.
#pragma once

#include "ShiftStrategy.h"

class LeftStrategy : public ShiftStrategy {
  public:
    LeftStrategy() : ShiftStrategy(Axis::Horizontal) {}

  protected:
    int EmptiedEnd(int /*position*/, int length) const override { return LastInner(length); }
};
