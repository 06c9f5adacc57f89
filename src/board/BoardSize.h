// Board dimensions per difficulty, border included.
#pragma once

#include <optional>

#include "DifficultLevel.h"

struct BoardSize {
    int row;
    int col;

    /// Normal: 7 x 12, Hard: 10 x 18; nothing for any other value.
    static std::optional<BoardSize> ForDifficulty(DifficultLevel level);
};
