// The difficulty's names as declared; they make up the best-score keys.
#pragma once

#include <array>

#include "board/DifficultLevel.h"
#include "flow/EnumTraits.h"

template <>
struct EnumNames<DifficultLevel> {
    static constexpr std::array<EnumEntry<DifficultLevel>, 2> entries{{
        {DifficultLevel::Normal, "Normal"},
        {DifficultLevel::Hard, "Hard"},
    }};
};
