// An exhaustive count of the ways to clear a board, written without the solver, to check it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "board/CoreGame.h"
#include "board/IGameStrategy.h"
#include "board/Matrix.h"

namespace boardtest {

/// Counts every order of pairs that empties the board: each step any two occupied cells
/// that the game's path rule joins, removed by the strategy. Boards seen before answer from
/// a memo. Meant for boards of a few pairs: the recursion is as deep as the pairs.
class ClearingOrders {
  public:
    explicit ClearingOrders(const IGameStrategy& rule) : rule(rule) {}

    int64_t Count(const Matrix& board) {
        std::vector<Cell> cards;
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Cols(); ++c) {
                if (board(r, c) != 0) {
                    cards.emplace_back(r, c);
                }
            }
        }
        if (cards.empty()) {
            return 1;
        }
        const std::vector<int32_t> key = Cells(board);
        if (const auto known = memo.find(key); known != memo.end()) {
            return known->second;
        }
        int64_t orders = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (CoreGame::GetWayBetweenTwoCell(board, cards[i], cards[j]).empty()) {
                    continue;
                }
                Matrix next = board;
                rule.DoPair(next, cards[i], cards[j]);
                orders += Count(next);
            }
        }
        memo.emplace(key, orders);
        return orders;
    }

  private:
    static std::vector<int32_t> Cells(const Matrix& board) {
        std::vector<int32_t> cells;
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Cols(); ++c) {
                cells.push_back(board(r, c));
            }
        }
        return cells;
    }

    const IGameStrategy& rule;
    std::map<std::vector<int32_t>, int64_t> memo;
};

}  // namespace boardtest
