// Level 1: the pair is removed and nothing moves.
#pragma once

#include "IGameStrategy.h"

class NormalStrategy : public IGameStrategy {
  public:
    void DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const override;
};
