/*
 * Converts boards between JSON rows and a Matrix. Read checks the shape of the whole board first,
 * then each value as it copies it, and throws RequestError at the first fault, so a caller gets a
 * complete matrix or none. Write does no checks of its own.
 */
#include "BoardJson.h"

#include <string>

#include "CellJson.h"
#include "RequestError.h"
#include "RequestFields.h"
#include "RulesLimits.h"
#include "board/Consts.h"

namespace {

constexpr int kMinSide = 2;
constexpr int kMaxPicture = Consts::teskNum - 2;

std::string SizeText(size_t rows, size_t cols) {
    return std::to_string(rows) + " x " + std::to_string(cols);
}

/// Rows and columns of a rectangular array of arrays within the size bounds.
std::pair<int, int> CheckShape(const nlohmann::json& board) {
    if (!board.is_array()) {
        throw RequestError("field \"board\" must be an array of rows");
    }
    const size_t rows = board.size();
    // An empty board, or a first row that is not an array, counts as 0 columns here. The loop then
    // names the bad row, and the empty board fails the minimum size below as 0 x 0.
    const size_t cols = rows > 0 && board[0].is_array() ? board[0].size() : 0;
    for (size_t r = 0; r < rows; ++r) {
        if (!board[r].is_array()) {
            throw RequestError("board row " + std::to_string(r) + " is not an array");
        }
        if (board[r].size() != cols) {
            throw RequestError("board row " + std::to_string(r) + " has length " +
                               std::to_string(board[r].size()) + ", row 0 length " +
                               std::to_string(cols) + ": the board is not rectangular");
        }
    }
    // The sizes are compared as size_t, before the casts to int at the end, so a huge one cannot
    // wrap into the allowed range.
    const size_t maxSide = RulesLimits::boardSide;
    if (rows > maxSide || cols > maxSide) {
        throw RequestError("board is " + SizeText(rows, cols) + ", larger than " +
                           SizeText(maxSide, maxSide));
    }
    if (rows < kMinSide || cols < kMinSide) {
        throw RequestError("board is " + SizeText(rows, cols) + ", smaller than " +
                           SizeText(kMinSide, kMinSide));
    }
    return {static_cast<int>(rows), static_cast<int>(cols)};
}

// `matrix` serves only for its size, to tell where the border is; its cells are still being
// filled. In a 4 x 5 board, cards may lie in rows 1 to 2 and columns 1 to 3. A board with only two
// rows or two columns is all border, so it must be empty.
int32_t CheckValue(const nlohmann::json& value, const Cell& cell, const Matrix& matrix) {
    if (!value.is_number_integer()) {
        throw RequestError("board value at " + CellJson::Text(cell) + " is not an integer");
    }
    const std::optional<int64_t> number = RequestFields::Int64Of(value);
    // Int64Of gives nothing for an integer above the int64_t range, so that one is reported as out
    // of range too.
    if (!number || *number < Consts::NotBarrier || *number > kMaxPicture) {
        throw RequestError("board value " + value.dump() + " at " + CellJson::Text(cell) +
                           " is outside 0 to " + std::to_string(kMaxPicture));
    }
    const bool border = cell.row == 0 || cell.row == matrix.Rows() - 1 || cell.col == 0 ||
                        cell.col == matrix.Cols() - 1;
    // The path rules run around the cards through the border, so it must stay empty.
    if (border && *number != Consts::NotBarrier) {
        throw RequestError("board has a card on its border at " + CellJson::Text(cell));
    }
    return static_cast<int32_t>(*number);
}

}  // namespace

Matrix BoardJson::Read(const nlohmann::json& board) {
    const auto [rows, cols] = CheckShape(board);
    Matrix matrix(rows, cols);
    for (int r = 0; r < rows; ++r) {
        const nlohmann::json& row = board[r];
        for (int c = 0; c < cols; ++c) {
            matrix(r, c) = CheckValue(row[c], Cell(r, c), matrix);
        }
    }
    return matrix;
}

nlohmann::json BoardJson::Write(const Matrix& matrix) {
    nlohmann::json board = nlohmann::json::array();
    for (int r = 0; r < matrix.Rows(); ++r) {
        // The reference stays good while the row is filled, since `board` grows only on the next
        // turn of the loop.
        nlohmann::json& row = board.emplace_back(nlohmann::json::array());
        for (int c = 0; c < matrix.Cols(); ++c) {
            row.push_back(matrix(r, c));
        }
    }
    return board;
}
