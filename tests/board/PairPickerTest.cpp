// How a bot chooses its pairs on plain boards.
#include "board/PairPicker.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board/BaseUtil.h"
#include "engine/random/Random.h"

namespace {

using Cells = std::pair<std::pair<int, int>, std::pair<int, int>>;

Cells PickerCellsOf(const ChosenPair& pair) {
    return {{pair.a.row, pair.a.col}, {pair.b.row, pair.b.col}};
}

/// 5 x 6 with its border; row 1 is the bottom. Every picture but 3 can be joined: the 3s
/// sit at both ends of a full row that no path of three segments gets around.
Matrix PickerTestBoard() {
    const int inner[3][4] = {
        {6, 4, 5, 6},  // row 1
        {3, 4, 5, 3},  // row 2
        {1, 2, 2, 1},  // row 3
    };
    Matrix board(5, 6);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            board(r + 1, c + 1) = inner[r][c];
        }
    }
    return board;
}

TEST(PairPicker, ListsEveryJoinablePairOnceInRowMajorOrder) {
    std::vector<Cells> found;
    for (const ChosenPair& pair : PairPicker::JoinablePairs(PickerTestBoard())) {
        found.push_back(PickerCellsOf(pair));
    }
    const std::vector<Cells> expected = {
        {{1, 1}, {1, 4}}, {{1, 2}, {2, 2}}, {{1, 3}, {2, 3}}, {{3, 1}, {3, 4}}, {{3, 2}, {3, 3}}};
    EXPECT_EQ(found, expected);
}

TEST(PairPicker, FirstPlaysTheRecordedPairAndNothingWithoutOne) {
    const Matrix board = PickerTestBoard();
    // Ids count along the full width of 6: a view of the width as 5 would give (3,4).
    const PairRecord recorded(BaseUtil::GetCellId(Cell(3, 2), 0, 6),
                              BaseUtil::GetCellId(Cell(3, 3), 0, 6));
    const std::optional<ChosenPair> pair = PairPicker::Pick(BotKind::First, board, recorded);
    ASSERT_TRUE(pair);
    EXPECT_EQ(PickerCellsOf(*pair), (Cells{{3, 2}, {3, 3}}));
    EXPECT_FALSE(PairPicker::Pick(BotKind::First, board, PairRecord()));
}

TEST(PairPicker, RandomDrawsEveryJoinablePairAndOnlyThose) {
    const Matrix board = PickerTestBoard();
    std::set<Cells> drawn;
    engine::Random::Seed(5);
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<ChosenPair> pair = PairPicker::Pick(BotKind::Random, board, {});
        ASSERT_TRUE(pair);
        drawn.insert(PickerCellsOf(*pair));
    }
    std::set<Cells> joinable;
    for (const ChosenPair& pair : PairPicker::JoinablePairs(board)) {
        joinable.insert(PickerCellsOf(pair));
    }
    EXPECT_EQ(drawn, joinable);
}

TEST(PairPicker, RandomFindsNothingOnAStuckBoard) {
    Matrix board = PickerTestBoard();
    // Only the unjoinable 3s share a picture now; the record is not the random bot's concern.
    const int unique[] = {9, 10, 11, 12, 13};
    const Cell changed[] = {Cell(1, 4), Cell(2, 2), Cell(2, 3), Cell(3, 3), Cell(3, 4)};
    for (int i = 0; i < 5; ++i) {
        board[changed[i]] = unique[i];
    }
    EXPECT_TRUE(PairPicker::JoinablePairs(board).empty());
    EXPECT_FALSE(PairPicker::Pick(BotKind::Random, board, PairRecord(7, 10)));
}

}  // namespace
