// Where a script's taps by name land: the buttons on the screen and the board's grid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/ScreenPoint.h"
#include "engine/input/ScreenRect.h"

namespace engine {

/// A button a script or a trace can name, and its rectangle in window pixels.
struct NamedButton {
    std::string name;
    ScreenRect rect;

    friend bool operator==(const NamedButton&, const NamedButton&) = default;
};

/// The board's cells as a grid in window pixels: the centre of cell (r, c) is at
/// cell0 + (c * step.x, r * step.y).
struct BoardGrid {
    ScreenPoint cell0;
    ScreenPoint step;

    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;
};

/// Filled by the game as it shows buttons and lays out boards, read by Input when a
/// scripted tap by name comes due.
class ScriptTargets {
  public:
    /// The named buttons that can be tapped now, replacing the last set.
    void SetButtons(std::vector<NamedButton> visible) { buttons = std::move(visible); }
    const std::vector<NamedButton>& Buttons() const { return buttons; }
    /// The unnamed buttons that a tap reaches now and that do something, each named by its
    /// place in the hierarchy ("#Canvas/Ad/strip"), replacing the last set.
    void SetUnnamedButtons(std::vector<NamedButton> visible) { unnamed = std::move(visible); }
    /// What the keys' focus moves among: the named buttons, then the unnamed ones.
    std::vector<NamedButton> Focusable() const;
    void SetBoardGrid(ScreenPoint cell0, ScreenPoint step) { grid = BoardGrid{cell0, step}; }
    /// No board is shown.
    void ClearBoardGrid() { grid.reset(); }

    /// The centre of the first button of that name, or none when none is visible.
    std::optional<ScreenPoint> ButtonCentre(std::string_view name) const;
    /// The centre of the button at `pick` modulo their count, or none when none is visible.
    std::optional<ScreenPoint> PickedCentre(uint32_t pick) const;
    /// The centre of cell (row, column) of the board, or none without a board.
    std::optional<ScreenPoint> CellCentre(int row, int column) const;

  private:
    std::vector<NamedButton> buttons;
    std::vector<NamedButton> unnamed;
    std::optional<BoardGrid> grid;
};

}  // namespace engine
