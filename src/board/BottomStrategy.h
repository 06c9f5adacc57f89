// Cards fall along their column towards row 1.
#pragma once

#include "ShiftStrategy.h"

class BottomStrategy : public ShiftStrategy {
  public:
    BottomStrategy() : ShiftStrategy(Axis::Vertical) {}

  protected:
    int EmptiedEnd(int /*position*/, int length) const override { return LastInner(length); }
};
