// Cards move along their row towards the last inner column.
#pragma once

#include "ShiftStrategy.h"

class RightStrategy : public ShiftStrategy {
  public:
    RightStrategy() : ShiftStrategy(Axis::Horizontal) {}

  protected:
    int EmptiedEnd(int /*position*/, int /*length*/) const override { return FirstInner(); }
};
