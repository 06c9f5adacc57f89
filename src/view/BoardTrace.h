// The board view's lines of the --trace file.
#pragma once

#include <string_view>
#include <vector>

#include "board/Cell.h"
#include "board/Matrix.h"
#include "engine/core/Vector3.h"

namespace BoardTrace {

/// "board": a laid-out board; the centre of cell (r, c) is at window pixel
/// (cell0 + c * step.x, cell0 + r * step.y).
void Board(int level, int strategy, const Matrix& board, engine::Vector3 cell0,
           engine::Vector3 step);
/// "select": a tap chose this cell.
void Select(const Cell& cell);
/// "cursor": the keys' cursor moved to the cell, or was shown or hidden there.
void Cursor(const Cell& cell, bool shown);
/// "pair": two cards joined along path, the board and score after the manager's pair.
void Pair(const Cell& a, const Cell& b, const std::vector<Cell>& path, const Matrix& board,
          int score);
/// "hint": the two cells a hint shows.
void Hint(const Cell& a, const Cell& b);
/// "marked": the two cells marked for the lose popup's answer.
void Marked(const Cell& a, const Cell& b);
/// "reshuffle": the board after a shuffle.
void Reshuffle(const Matrix& board);
/// "undo": the board and score after a pair was taken back.
void Undo(const Matrix& board, int score);
/// "label": a text of the view changed.
void Label(std::string_view name, std::string_view text);

}  // namespace BoardTrace
