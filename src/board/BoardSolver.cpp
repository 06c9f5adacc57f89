/*
 * Searches depth first for pairs that empty the board, on an explicit stack of frames. Step lists
 * the top frame's moves, then plays them one at a time into the next frame until no cards are left
 * or the list runs out. An exhausted position is stored by key and popped, so another order of
 * pairs that reaches it is skipped. Once the status leaves Searching, later Steps just return it.
 */
#include "BoardSolver.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "Consts.h"
#include "CrossedPairs.h"
#include "StrategyFactory.h"

namespace {

/// Beyond this the table stops growing: 16-byte slots, at most half full, so 128 MiB.
constexpr size_t kMaxRefuted = size_t{1} << 22;

int CardCount(const Matrix& board) {
    int cards = 0;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            cards += board(r, c) > Consts::NotBarrier ? 1 : 0;
        }
    }
    return cards;
}

/// Every pair takes two cards of one picture, so an odd count can never be cleared.
bool SomePictureOdd(const Matrix& board) {
    std::array<int, Consts::teskNum> counts{};
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const int32_t value = board(r, c);
            if (value > Consts::NotBarrier && value < Consts::teskNum) {
                ++counts[value];
            }
        }
    }
    return std::any_of(counts.begin(), counts.end(), [](int count) { return count % 2 != 0; });
}

}  // namespace

BoardSolver::BoardSolver(const Matrix& board, GameStrategy strategy, int64_t budget)
    : rule(StrategyFactory::CreateInstance(strategy)),
      cardsStay(strategy == GameStrategy::Normal),
      budget(budget),
      zobrist(board.Rows(), board.Cols()),
      refuted(kMaxRefuted) {
    assert(rule && "BoardSolver needs a strategy from 1 to 9");
    // With 4 cards there are 3 frames, for 4, 2 and 0 cards left; the last is written but not
    // expanded.
    const int cards = CardCount(board);
    // Every frame exists from the start, so references to them stay valid while searching.
    frames.resize(static_cast<size_t>(cards / 2 + 1), Frame{board, {}, 0, {}, 0, false});
    frames[0].key = zobrist.KeyOf(board);
    frames[0].cards = cards;
    if (cards == 0) {
        status = SolveStatus::Solvable;
    } else if (SomePictureOdd(board)) {
        status = SolveStatus::Unsolvable;
    }
}

SolveStatus BoardSolver::Step(int64_t nodeLimit) {
    // With a budget of 1000 and 900 nodes used, a limit of 200 stops at 1000.
    const int64_t stop = nodes + std::min(nodeLimit, budget - nodes);
    while (status == SolveStatus::Searching) {
        Frame& top = frames[depth - 1];
        if (!top.expanded) {
            if (nodes >= stop) {
                // Reaching only the slice's limit leaves the status at Searching, so the next call
                // resumes here.
                if (nodes >= budget) {
                    status = SolveStatus::Unknown;
                }
                break;
            }
            Expand(top);
        } else if (top.next == top.moves.size()) {
            Refute();
        } else {
            PlayNext(top);
        }
    }
    return status;
}

void BoardSolver::Expand(Frame& frame) {
    ++nodes;
    frame.expanded = true;
    frame.next = 0;
    if (cardsStay && CrossedPairs::Present(frame.board)) {
        // An empty move list makes Step refute this position on its next turn.
        frame.moves.clear();
        return;
    }
    lister.Generate(frame.board, cardsStay, frame.moves);
}

void BoardSolver::Refute() {
    // The parent's next already points past the move that led here, so popping is enough to resume
    // it.
    refuted.Insert(frames[depth - 1].key);
    --depth;
    if (depth == 0) {
        status = SolveStatus::Unsolvable;
    }
}

void BoardSolver::PlayNext(Frame& frame) {
    const SolverMove& move = frame.moves[frame.next++];
    Frame& child = frames[depth];
    child.board = frame.board;
    rule->DoPair(child.board, move.a, move.b);
    child.cards = frame.cards - 2;
    if (child.cards == 0) {
        Solved();
        return;
    }
    child.key = zobrist.KeyOf(child.board);
    // Leaving depth alone drops this child; the next move overwrites its frame.
    if (refuted.Contains(child.key)) {
        return;
    }
    child.expanded = false;
    ++depth;
}

void BoardSolver::Solved() {
    status = SolveStatus::Solvable;
    pairs.clear();
    for (size_t d = 0; d < depth; ++d) {
        // PlayNext has already advanced next, so the move played is one before it.
        const SolverMove& move = frames[d].moves[frames[d].next - 1];
        pairs.push_back({move.a, move.b});
    }
}
