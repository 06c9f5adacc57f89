// Cards rise along their column towards the top inner row.
#pragma once

#include "ShiftStrategy.h"

class TopStrategy : public ShiftStrategy {
  public:
    TopStrategy() : ShiftStrategy(Axis::Vertical) {}

  protected:
    int EmptiedEnd(int /*position*/, int /*length*/) const override { return FirstInner(); }
};
