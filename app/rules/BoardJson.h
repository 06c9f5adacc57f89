// A board as the rules protocol carries it: an array of rows, B[r][c] the value at (r, c).
#pragma once

#include <nlohmann/json.hpp>

#include "board/Matrix.h"

class BoardJson {
  public:
    /// The matrix of a board that the rules accept: rectangular, 2 x 2 to 1000 x 1000,
    /// values 0 to 30, the border empty. Throws RequestError naming the first fault.
    static Matrix Read(const nlohmann::json& board);

    /// The matrix as an array of rows.
    static nlohmann::json Write(const Matrix& matrix);
};
