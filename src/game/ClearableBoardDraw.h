// The search for a level's board that can be cleared, run a frame's slice at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/BoardSolver.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"

/// Draws boards (CoreGame::CreateMatrix, so from the deal's board draws) one after the
/// other until the solver clears one under the level's strategy. Each board gets at most
/// kBudgetPerDraw nodes (an undecided board counts as not clearable) and the whole search
/// kSlices slices: when those are spent, the first board drawn, the one the level has
/// without the search, is taken. The draws and the search depend on nothing else, so one
/// deal and level always give the same board.
class ClearableBoardDraw {
  public:
    static constexpr int64_t kBudgetPerDraw = 20000;
    /// A second and a half of frames at 60 per second.
    static constexpr int kSlices = 90;

    ClearableBoardDraw(int rows, int cols, GameStrategy strategy);

    /// Searches one slice of `nodes` nodes, drawing the next board as often as one is
    /// decided unclearable; true once the search has ended.
    bool Step(int64_t nodes);

    bool Ended() const { return ended; }
    /// Whether the board is one the solver cleared.
    bool Found() const { return found; }
    /// How many boards were drawn.
    int Draws() const { return draws; }
    /// Nodes searched over every board.
    int64_t Nodes() const { return nodes; }
    /// Once ended: the board found, else the first board drawn.
    const Matrix& Board() const { return found ? *current : first; }

  private:
    void DrawNext();

    int rows;
    int cols;
    GameStrategy strategy;
    Matrix first;
    std::optional<Matrix> current;
    std::unique_ptr<BoardSolver> solver;
    int draws = 0;
    int slices = 0;
    int64_t nodes = 0;
    bool ended = false;
    bool found = false;
};
