// The two difficulty levels; they set the board size and the starting counts.
#pragma once

enum class DifficultLevel : int {
    Normal = 0,
    Hard = 1,
};
