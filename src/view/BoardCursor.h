// The keyboard's and gamepad's place on the board.
#pragma once

#include <optional>

#include "board/Cell.h"
#include "engine/input/InputEvent.h"

/// A cell of the board's inside (rows and columns 1 to size - 2) that the direction keys
/// move and Confirm taps. Hidden until the first key: that key only shows it where it
/// was, so the player sees it before it moves; the view hides it at mouse or touch input.
class BoardCursor {
  public:
    /// A board of rows x cols cells, border included. Keeps the place when it still fits.
    void SetBoardSize(int rows, int cols);
    /// Shows the cursor, or moves it one cell for a direction key, stopping at the edge.
    /// True when what is drawn changed.
    bool Press(engine::Key key);
    void Hide() { visible = false; }

    bool Visible() const { return visible; }
    const Cell& At() const { return at; }

  private:
    int lastRow = 1;  // the inside's last row and column
    int lastCol = 1;
    Cell at{1, 1};
    bool visible = false;
};
