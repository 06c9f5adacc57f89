// The search for a sequence of pairs that clears a whole board under one shift strategy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BoardKey.h"
#include "GameStrategy.h"
#include "IGameStrategy.h"
#include "Matrix.h"
#include "RefutedSet.h"
#include "SolverMove.h"
#include "SolverMoves.h"
#include "ZobristTable.h"

enum class SolveStatus {
    Searching,   ///< not decided yet and budget left: call Step again
    Solvable,    ///< Pairs() clears the board
    Unsolvable,  ///< the search was exhaustive and found no way
    Unknown,     ///< the budget ran out first
};

/// A depth-first search kept on its own stack, so it can run in slices: each Step goes on
/// where the last one stopped. It holds no shared state and draws no random numbers, so
/// one solver per thread is safe. A node is a position whose moves were listed.
class BoardSolver {
  public:
    struct Pair {
        Cell a;
        Cell b;
    };

    /// A search of `board` (values 0 to 30, the border empty) under `strategy` (1 to 9)
    /// that lists the moves of at most `budget` positions.
    BoardSolver(const Matrix& board, GameStrategy strategy, int64_t budget);

    /// Searches on for at most `nodeLimit` more nodes and says where it stands.
    SolveStatus Step(int64_t nodeLimit);
    /// Searches until decided or out of budget.
    SolveStatus Run() { return Step(budget); }

    SolveStatus Status() const { return status; }
    int64_t Nodes() const { return nodes; }
    /// When Solvable: every pair in the order played, as its cells on the board of that moment.
    const std::vector<Pair>& Pairs() const { return pairs; }

  private:
    struct Frame {
        Matrix board;
        BoardKey key;
        int cards = 0;
        std::vector<SolverMove> moves;
        size_t next = 0;
        bool expanded = false;
    };

    void Expand(Frame& frame);
    void Refute();
    void PlayNext(Frame& frame);
    void Solved();

    std::unique_ptr<IGameStrategy> rule;
    bool cardsStay;
    int64_t budget;
    int64_t nodes = 0;
    SolveStatus status = SolveStatus::Searching;
    std::vector<Frame> frames;  ///< one per pair played and the start; frames[0, depth) in use
    size_t depth = 1;
    SolverMoves lister;
    ZobristTable zobrist;
    RefutedSet refuted;
    std::vector<Pair> pairs;
};
