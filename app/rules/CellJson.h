// A cell as the rules protocol writes it: [row, col].
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "board/Cell.h"
#include "board/Matrix.h"

class CellJson {
  public:
    /// The JSON array [row, col].
    static nlohmann::json Write(const Cell& cell);
    /// "[row,col]", for error texts.
    static std::string Text(const Cell& cell);
    /// Throws RequestError when the cell lies outside the matrix.
    static void CheckInside(const Matrix& matrix, const Cell& cell);
};
