/*
 * Picks a level's strategy by number; level 12, for example, gives YCenter.
 */
#include "GameStrategy.h"

#include <algorithm>

GameStrategy GameStrategyForLevel(int level) {
    return static_cast<GameStrategy>(std::min(level, static_cast<int>(GameStrategy::YCenter)));
}
