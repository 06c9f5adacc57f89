// The four ways to play, each with its own game screen and manager.
#pragma once

#include <array>

#include "flow/EnumTraits.h"

enum class GameMode : int {
    Leisure = 0,
    Time = 1,
    Challenge = 2,
    Survival = 3,
};

template <>
struct EnumNames<GameMode> {
    static constexpr std::array<EnumEntry<GameMode>, 4> entries{{
        {GameMode::Leisure, "Leisure"},
        {GameMode::Time, "Time"},
        {GameMode::Challenge, "Challenge"},
        {GameMode::Survival, "Survival"},
    }};
};
