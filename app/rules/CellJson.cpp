/*
 * Writes cells as [row, col], in JSON and as text, and refuses those off the board.
 */
#include "CellJson.h"

#include "RequestError.h"

nlohmann::json CellJson::Write(const Cell& cell) {
    return nlohmann::json::array({cell.row, cell.col});
}

std::string CellJson::Text(const Cell& cell) {
    return "[" + std::to_string(cell.row) + "," + std::to_string(cell.col) + "]";
}

// A cell read by RequestFields::CellAt may be negative or too large, as only its fit in 32 bits is
// checked there.
void CellJson::CheckInside(const Matrix& matrix, const Cell& cell) {
    if (!matrix.Contains(cell.row, cell.col)) {
        throw RequestError("cell " + Text(cell) + " is outside the " +
                           std::to_string(matrix.Rows()) + " x " + std::to_string(matrix.Cols()) +
                           " board");
    }
}
