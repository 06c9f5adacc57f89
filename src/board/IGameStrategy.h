// The rule a level uses to remove a pair and slide the remaining cards.
#pragma once

#include "Cell.h"
#include "Matrix.h"

class IGameStrategy {
  public:
    virtual ~IGameStrategy() = default;

    /// Removes the cards at cell1 and cell2 (two different inner cells of a joinable pair)
    /// and closes the gaps by the strategy's rule. The border stays empty.
    virtual void DoPair(Matrix& matrix, const Cell& cell1, const Cell& cell2) const = 0;
};
