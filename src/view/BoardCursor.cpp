/*
 * Keeps a cell within the board's inner area and moves it by key, with both limits set by
 * SetBoardSize.
 */
#include "view/BoardCursor.h"

#include <algorithm>

void BoardCursor::SetBoardSize(int rows, int cols) {
    // At least 1, so that the clamp below has a valid range: 10 rows give 8, while 2 rows would
    // give 0.
    lastRow = std::max(1, rows - 2);
    lastCol = std::max(1, cols - 2);
    at = Cell(std::clamp(at.row, 1, lastRow), std::clamp(at.col, 1, lastCol));
}

bool BoardCursor::Press(engine::Key key) {
    if (!visible) {
        visible = true;
        return true;
    }
    // Comparing with the old place makes a push against the edge, or a key without a direction,
    // report no change.
    const Cell before = at;
    switch (key) {
        // Rows count up the screen: row 1 is the bottom one.
        case engine::Key::Up:
            at.row = std::min(lastRow, at.row + 1);
            break;
        case engine::Key::Down:
            at.row = std::max(1, at.row - 1);
            break;
        case engine::Key::Left:
            at.col = std::max(1, at.col - 1);
            break;
        case engine::Key::Right:
            at.col = std::min(lastCol, at.col + 1);
            break;
        default:
            break;
    }
    return at.row != before.row || at.col != before.col;
}
