// Makes the strategy object for a GameStrategy value.
#pragma once

#include <memory>

#include "GameStrategy.h"
#include "IGameStrategy.h"

class StrategyFactory {
  public:
    /// A new strategy for values 1 to 9; nullptr for any other value.
    static std::unique_ptr<IGameStrategy> CreateInstance(GameStrategy strategy);
};
