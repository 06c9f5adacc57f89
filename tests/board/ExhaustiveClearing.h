// An exhaustive search for a way to clear a board, written without the solver, to check it.
#pragma once

#include <set>
#include <vector>

#include "board/CoreGame.h"
#include "board/IGameStrategy.h"
#include "board/Matrix.h"

namespace boardtest {

/// Tries every order of pairs: each step any two occupied cells that the game's path rule
/// joins, removed by the strategy. Boards already found to be dead ends are not tried again.
/// Meant for boards of a few pairs: the recursion is as deep as the pairs.
class ExhaustiveClearing {
  public:
    explicit ExhaustiveClearing(const IGameStrategy& rule) : rule(rule) {}

    bool Clearable(const Matrix& board) {
        const int32_t* cells = board.Data();
        const std::vector<int32_t> key(cells, cells + board.Rows() * board.Cols());
        if (deadEnds.count(key) != 0) {
            return false;
        }
        std::vector<Cell> cards;
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Cols(); ++c) {
                if (board(r, c) != 0) {
                    cards.emplace_back(r, c);
                }
            }
        }
        if (cards.empty()) {
            return true;
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (CoreGame::GetWayBetweenTwoCell(board, cards[i], cards[j]).empty()) {
                    continue;
                }
                Matrix next = board;
                rule.DoPair(next, cards[i], cards[j]);
                if (Clearable(next)) {
                    return true;
                }
            }
        }
        deadEnds.insert(key);
        return false;
    }

  private:
    const IGameStrategy& rule;
    std::set<std::vector<int32_t>> deadEnds;
};

}  // namespace boardtest
