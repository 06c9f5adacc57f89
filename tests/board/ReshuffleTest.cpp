// The reshuffle: which cells a pass exchanges, what ResetMap keeps, and when it does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "ReferenceSearch.h"
#include "ScriptedRandom.h"
#include "TestBoards.h"
#include "board/BaseUtil.h"
#include "board/CoreGame.h"
#include "board/MapShuffler.h"
#include "board/Random.h"

namespace {

using boardtest::BoardFromRows;
using boardtest::BoardToText;
using Swap = std::pair<std::pair<int, int>, std::pair<int, int>>;

/// A swap function that exchanges the two cells and remembers each call.
struct SwapLog {
    explicit SwapLog(Matrix& matrix) : matrix(matrix) {}

    MapShuffler::SwapFunction Function() {
        return [this](const Cell& a, const Cell& b) {
            calls.push_back({{a.row, a.col}, {b.row, b.col}});
            const bool same = a.row == b.row && a.col == b.col;
            if (same || !IsCard(a) || !IsCard(b)) {
                ++callsOffCards;
            }
            std::swap(matrix[a], matrix[b]);
        };
    }

    bool IsCard(const Cell& cell) const {
        return cell.row >= 1 && cell.row <= matrix.Rows() - 2 && cell.col >= 1 &&
               cell.col <= matrix.Cols() - 2 && matrix[cell] != 0;
    }

    Matrix& matrix;  ///< the board the shuffler reads; outlives the log
    std::vector<Swap> calls;
    int callsOffCards = 0;  ///< calls naming an empty or border cell, or one cell twice
};

std::map<int, int> PictureCounts(const Matrix& m) {
    std::map<int, int> counts;
    for (int r = 0; r < m.Rows(); ++r) {
        for (int c = 0; c < m.Cols(); ++c) {
            if (m(r, c) != 0) {
                ++counts[m(r, c)];
            }
        }
    }
    return counts;
}

std::vector<bool> Occupancy(const Matrix& m) {
    std::vector<bool> occupied;
    for (int r = 0; r < m.Rows(); ++r) {
        for (int c = 0; c < m.Cols(); ++c) {
            occupied.push_back(m(r, c) != 0);
        }
    }
    return occupied;
}

/// Runs ResetMap on a copy of `start` and checks what it must keep; returns the swap calls.
std::vector<Swap> ExpectResetMapKeepsCardsAndFindsAPair(const Matrix& start,
                                                        const std::string& name) {
    Matrix m = start;
    SwapLog log(m);
    const PairRecord record = MapShuffler::ResetMap(m, log.Function());

    EXPECT_EQ(log.callsOffCards, 0) << name;
    EXPECT_EQ(PictureCounts(m), PictureCounts(start)) << name;
    EXPECT_EQ(Occupancy(m), Occupancy(start)) << name;
    EXPECT_FALSE(record.Empty()) << name << "\n" << BoardToText(m);
    EXPECT_EQ(record, CoreGame::GetAvailablePair(m)) << name << "\n" << BoardToText(m);
    return log.calls;
}

/// The ranges of `count` draws, each a coin: a pass asks only for [0, 2).
std::vector<std::pair<int, int>> CoinDraws(std::size_t count) {
    return std::vector<std::pair<int, int>>(count, {0, 2});
}

TEST(ResetMap, UnsticksStuckBoardsKeepingPicturesAndOccupiedCells) {
    ASSERT_EQ(boardtest::StuckBoards().size(), 3u) << "reference::MakeStuck gave up on a board";
    uint64_t seed = 1;
    for (const boardtest::NamedBoard& board : boardtest::StuckBoards()) {
        Random::Seed(seed);
        const std::string name = board.name + ", shuffled from seed " + std::to_string(seed);
        EXPECT_FALSE(ExpectResetMapKeepsCardsAndFindsAPair(board.matrix, name).empty()) << name;
        ++seed;
    }
}

TEST(ResetMap, RepeatsPassesUntilAPairIsJoinable) {
    // On a full 3 x 3 board only neighbours or two cards on one side of the ring can join,
    // so one pass often leaves the board stuck.
    const Matrix stuck = BoardFromRows({
        ".....",  // 4
        ".BAC.",  // 3
        ".DEF.",  // 2
        ".AGH.",  // 1
        ".....",  // 0
    });
    ASSERT_TRUE(reference::BfsAvailablePair(stuck).Empty());
    int needingMorePasses = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Matrix once = stuck;
        SwapLog log(once);
        Random::Seed(seed);
        MapShuffler::ShufflePass(once, log.Function());
        needingMorePasses += CoreGame::GetAvailablePair(once).Empty() ? 1 : 0;

        Random::Seed(seed);
        const std::vector<Swap> calls =
            ExpectResetMapKeepsCardsAndFindsAPair(stuck, "3x3 board, seed " + std::to_string(seed));
        const bool firstPassSame = calls.size() >= log.calls.size() &&
                                   std::equal(log.calls.begin(), log.calls.end(), calls.begin());
        EXPECT_TRUE(firstPassSame)
            << "seed " << seed << ": the first pass differs from ShufflePass";
    }
    EXPECT_GT(needingMorePasses, 0) << "no seed needed a second pass; the test proves nothing";
}

TEST(ResetMap, StopsAtTheFirstPassThatLeavesAJoinablePair) {
    // The only pair is A. A first pass that draws no 0 leaves the board stuck; the second
    // draws its only 0 for the last card with a partner, (3,2) with (1,3), and brings A
    // to both ends of row 1, which join below the row.
    Matrix m = BoardFromRows({
        ".....",  // 4
        ".BAC.",  // 3
        ".DEF.",  // 2
        ".AGH.",  // 1
        ".....",  // 0
    });
    const Matrix joinable = BoardFromRows({
        ".....",  // 4
        ".BHC.",  // 3
        ".DEF.",  // 2
        ".AGA.",  // 1
        ".....",  // 0
    });
    SwapLog log(m);
    boardtest::ScriptedRandom source({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    const PairRecord record = MapShuffler::ResetMap(m, log.Function());
    EXPECT_EQ(source.ranges, CoinDraws(16));
    EXPECT_EQ(log.calls, (std::vector<Swap>{{{3, 2}, {1, 3}}}));
    EXPECT_EQ(m, joinable) << BoardToText(m);
    EXPECT_EQ(record, PairRecord(BaseUtil::GetCellId(Cell(1, 1), 5, 5),
                                 BaseUtil::GetCellId(Cell(1, 3), 5, 5)));
}

TEST(ResetMap, KeepsPicturesAndOccupiedCellsOnVariedBoards) {
    uint64_t seed = 1;
    for (const boardtest::NamedBoard& board : boardtest::VariedBoards(2)) {
        Random::Seed(seed);
        ExpectResetMapKeepsCardsAndFindsAPair(
            board.matrix, board.name + ", shuffled from seed " + std::to_string(seed));
        ++seed;
    }
}

TEST(ResetMap, ShufflesEvenWhenTheBoardAlreadyHasAPair) {
    int boards = 0;
    for (const auto& [rows, cols] : {std::pair{7, 12}, std::pair{10, 18}}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const Matrix start = boardtest::GameBoard(rows, cols, seed, 0);
            if (CoreGame::GetAvailablePair(start).Empty()) {
                continue;
            }
            // A full board draws for nearly every card, so some draw is a 0.
            Random::Seed(seed);
            EXPECT_FALSE(ExpectResetMapKeepsCardsAndFindsAPair(start, "full board").empty())
                << rows << "x" << cols << " game board, seed " << seed;
            ++boards;
        }
    }
    EXPECT_GT(boards, 0) << "no full board had a pair to begin with";
}

TEST(ResetMap, BoardWithoutTwoEqualCardsIsLeftAlone) {
    const std::vector<std::string_view> distinct = {
        "............",  // 6
        ".ABCDEFGHIJ.",  // 5
        "............",  // 4
        ".KLMNOPQRST.",  // 3
        "............",  // 2
        ".UVWXYZabcd.",  // 1
        "............",  // 0
    };
    for (const Matrix& board : {Matrix(7, 12), BoardFromRows(distinct)}) {
        Matrix m = board;
        SwapLog log(m);
        EXPECT_TRUE(MapShuffler::ResetMap(m, log.Function()).Empty());
        EXPECT_TRUE(log.calls.empty());
        EXPECT_EQ(m, board);
    }
}

TEST(ShufflePass, EachCardWithAPartnerDrawsAndIsExchangedWithItOnAZero) {
    // The partner of a card is the first card, in row-major order, in a later row or a
    // later column; a pass never changes which cells are occupied, so neither do partners.
    struct Case {
        const char* name;
        std::vector<std::string_view> board;
        std::vector<int> draws;      ///< one per card that has a partner, in row-major order
        std::vector<Swap> expected;  ///< (card, partner) for each draw of 0
    };
    const std::vector<std::string_view> full = {
        ".....",  // 4
        ".GHI.",  // 3
        ".DEF.",  // 2
        ".ABC.",  // 1
        ".....",  // 0
    };
    const std::vector<std::string_view> gaps = {
        "......",  // 4
        ".F..G.",  // 3
        "..D.E.",  // 2
        ".AB.C.",  // 1
        "......",  // 0
    };
    const Case cases[] = {
        {"full 3 x 3, every draw 0",
         full,
         {0, 0, 0, 0, 0, 0, 0, 0},
         {{{1, 1}, {1, 2}},
          {{1, 2}, {1, 3}},
          {{1, 3}, {2, 1}},
          {{2, 1}, {1, 2}},
          {{2, 2}, {1, 3}},
          {{2, 3}, {3, 1}},
          {{3, 1}, {1, 2}},
          {{3, 2}, {1, 3}}}},
        {"full 3 x 3, some draws 0",
         full,
         {1, 0, 1, 1, 0, 1, 1, 0},
         {{{1, 2}, {1, 3}}, {{2, 2}, {1, 3}}, {{3, 2}, {1, 3}}}},
        {"gaps, every draw 0",
         gaps,
         {0, 0, 0, 0, 0, 0},
         {{{1, 1}, {1, 2}},
          {{1, 2}, {1, 4}},
          {{1, 4}, {2, 2}},
          {{2, 2}, {1, 4}},
          {{2, 4}, {3, 1}},
          {{3, 1}, {1, 2}}}},
        {"gaps, some draws 0",
         gaps,
         {0, 1, 1, 0, 1, 0},
         {{{1, 1}, {1, 2}}, {{2, 2}, {1, 4}}, {{3, 1}, {1, 2}}}},
        {"gaps, every draw 1", gaps, {1, 1, 1, 1, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m = BoardFromRows(c.board);
        const Matrix before = m;
        SwapLog log(m);
        boardtest::ScriptedRandom source(c.draws);
        MapShuffler::ShufflePass(m, log.Function());
        EXPECT_EQ(log.calls, c.expected);
        EXPECT_EQ(source.ranges, CoinDraws(c.draws.size()));
        EXPECT_EQ(Occupancy(m), Occupancy(before));
    }
}

TEST(ShufflePass, CardsWithoutAPartnerDrawNothing) {
    // Only (1,1) has a partner, so the pass draws exactly once, whatever the draw says.
    const Matrix start = BoardFromRows({
        "....",  // 3
        "..B.",  // 2
        ".A..",  // 1
        "....",  // 0
    });
    struct Case {
        int draw;
        std::vector<Swap> expected;
    };
    const Case cases[] = {{0, {{{1, 1}, {2, 2}}}}, {1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        Matrix m = start;
        SwapLog log(m);
        boardtest::ScriptedRandom source({c.draw});
        MapShuffler::ShufflePass(m, log.Function());
        EXPECT_EQ(source.ranges, CoinDraws(1));
        EXPECT_EQ(log.calls, c.expected);
    }
}

}  // namespace
