// Addition of the game's growing numbers (score, level, points) that cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// a + b, held at the int's limits where the exact sum would not fit. A number that has
/// reached a limit stays there, instead of wrapping round into values the game cannot play.
constexpr int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
