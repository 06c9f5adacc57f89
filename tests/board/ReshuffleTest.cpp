// The reshuffle: which cells a pass exchanges, what ResetMap keeps, and when it does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "ReferenceSearch.h"
#include "TestBoards.h"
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

/// The swaps one pass must make when it starts from `seed`: each listed cell, in order, draws
/// from [0, 2) and is exchanged with its partner on a 0.
std::vector<Swap> ExpectedSwaps(const std::vector<Swap>& partners, uint64_t seed) {
    Random::Seed(seed);
    std::vector<Swap> swaps;
    for (const Swap& cellAndPartner : partners) {
        if (Random::Range(0, 2) == 0) {
            swaps.push_back(cellAndPartner);
        }
    }
    return swaps;
}

TEST(ShufflePass, PartnerIsTheFirstCardInALaterRowOrALaterColumn) {
    struct Case {
        const char* name;
        std::vector<std::string_view> board;
        std::vector<Swap> partners;  ///< every card that has a partner, in row-major order
    };
    const Case cases[] = {
        {"full 3 x 3",
         {
             ".....",  // 4
             ".GHI.",  // 3
             ".DEF.",  // 2
             ".ABC.",  // 1
             ".....",  // 0
         },
         {{{1, 1}, {1, 2}},
          {{1, 2}, {1, 3}},
          {{1, 3}, {2, 1}},
          {{2, 1}, {1, 2}},
          {{2, 2}, {1, 3}},
          {{2, 3}, {3, 1}},
          {{3, 1}, {1, 2}},
          {{3, 2}, {1, 3}}}},
        {"gaps",
         {
             "......",  // 4
             ".F..G.",  // 3
             "..D.E.",  // 2
             ".AB.C.",  // 1
             "......",  // 0
         },
         {{{1, 1}, {1, 2}},
          {{1, 2}, {1, 4}},
          {{1, 4}, {2, 2}},
          {{2, 2}, {1, 4}},
          {{2, 4}, {3, 1}},
          {{3, 1}, {1, 2}}}},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            const std::vector<Swap> expected = ExpectedSwaps(c.partners, seed);
            Matrix m = BoardFromRows(c.board);
            const Matrix before = m;
            SwapLog log(m);
            Random::Seed(seed);
            MapShuffler::ShufflePass(m, log.Function());
            EXPECT_EQ(log.calls, expected) << c.name << ", seed " << seed;
            EXPECT_EQ(Occupancy(m), Occupancy(before)) << c.name << ", seed " << seed;
        }
    }
}

TEST(ShufflePass, CardsWithoutAPartnerDrawNothing) {
    // Only (1,1) has a partner; the pass must draw exactly once.
    const Matrix start = BoardFromRows({
        "....",  // 3
        "..B.",  // 2
        ".A..",  // 1
        "....",  // 0
    });
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Matrix m = start;
        SwapLog log(m);
        Random::Seed(seed);
        MapShuffler::ShufflePass(m, log.Function());
        const int next = Random::Range(0, 1000000);
        Random::Seed(seed);
        Random::Range(0, 2);
        EXPECT_EQ(next, Random::Range(0, 1000000)) << "seed " << seed;
    }
}

}  // namespace
