// The JSON Lines of `pairline simulate`: one line per board, pair, reshuffle and the end.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "board/Cell.h"
#include "board/GameStrategy.h"
#include "board/Matrix.h"

/// The game as it stands when the view is given a board.
struct BoardReport {
    int level;
    GameStrategy strategy;
    int pairNum;
    int score;
    float remainTime;
    int search;
    int shuffe;
    int time;
    const Matrix& board;
};

/// A removed pair, with the board as the removal and the shift left it.
struct PairReport {
    const Cell& a;
    const Cell& b;
    const std::vector<Cell>& path;
    const Matrix& board;
    int pairNum;
    int score;
};

/// How the run ended: lost, or stopped before that; and whether the store holds the game.
struct EndReport {
    bool lost;
    int level;
    int score;
    float remainTime;
    bool saved;
};

/// Writes each event as one JSON object on its own line, keys in a fixed order. Boards are
/// arrays of rows, board[r][c] the cell at row r and column c; cells are [row, col].
class SimulationLog {
  public:
    /// Whether a board starts a level or comes from the saved game.
    enum class BoardKind { Level, Restore };

    /// Borrows the output, which must outlive the log.
    explicit SimulationLog(std::FILE* output) : output(output) {}
    SimulationLog(const SimulationLog&) = delete;
    SimulationLog& operator=(const SimulationLog&) = delete;

    void Board(BoardKind kind, const BoardReport& report);
    /// A level's board line waits until the manager has finished setting the level up
    /// (it starts the level's clock after the view has the board): `report` is asked for
    /// the values when ReleaseHeldBoard runs. A newer hold replaces an older one.
    void HoldBoard(std::function<BoardReport()> report);
    /// Writes the held level line, if any.
    void ReleaseHeldBoard();
    void Pair(const PairReport& report);
    void Reshuffle(const Matrix& board, int shuffe);
    void End(const EndReport& report);

    /// True once a line could not be written (the reader went away, the disk is full).
    bool Failed() const { return std::ferror(output) != 0; }

  private:
    std::FILE* output;
    std::function<BoardReport()> heldBoard;
};
