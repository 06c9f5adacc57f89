// Cells, cell ids, board sizes and the level-to-strategy rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BaseUtil.h"
#include "board/BoardSize.h"
#include "board/Cell.h"
#include "board/GameStrategy.h"

namespace {

// Checks the board's small value rules against fixed expected results: a cell's text, the
// numbering of cells, the size for a difficulty and the strategy for a level. Most tests walk a
// table or loop of inputs and attach the current input to the failure message. They share no
// state, so they can run in any order.
TEST(Cell, ToStringIsRowCommaColumnInParentheses) {
    struct Case {
        int row;
        int col;
        const char* text;
    };
    const Case cases[] = {{3, 5, "(3,5)"}, {10, 16, "(10,16)"}, {0, 0, "(0,0)"}, {-1, 7, "(-1,7)"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(c.row, c.col).ToString(), c.text);
    }
}

TEST(BaseUtil, CellIdsOfTheWorkedExamples) {
    struct Case {
        int row;
        int col;
        int cols;
        int id;
    };
    // Rows count from 1 and columns from 0, so an id is (row - 1) * cols + col: (5,10) with 12
    // columns gives 4 * 12 + 10 = 58, and (2,0) gives 12, right after (1,11) at 11.
    const Case cases[] = {
        {1, 1, 12, 1}, {2, 1, 12, 13}, {5, 10, 12, 58}, {2, 0, 12, 12}, {8, 16, 18, 142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Cell(c.row, c.col).ToString() + " with cols " + std::to_string(c.cols));
        EXPECT_EQ(BaseUtil::GetCellId(Cell(c.row, c.col), 0, c.cols), c.id);
        const Cell back = BaseUtil::GetCellById(c.id, 0, c.cols);
        EXPECT_EQ(back.row, c.row);
        EXPECT_EQ(back.col, c.col);
    }
}

TEST(BaseUtil, RowCountArgumentIsIgnored) {
    EXPECT_EQ(BaseUtil::GetCellId(Cell(5, 10), 7, 12), BaseUtil::GetCellId(Cell(5, 10), 99, 12));
    EXPECT_EQ(BaseUtil::GetCellById(58, 7, 12).ToString(),
              BaseUtil::GetCellById(58, 99, 12).ToString());
}

TEST(BaseUtil, IdAndCellAreInversesOverWholeBoards) {
    for (const int cols : {12, 18}) {
        // Starts at row 1 because id 0 belongs to (1,0). The last column matters most: (1,11) of
        // 12 must come back from id 11 without spilling into row 2.
        for (int row = 1; row <= 9; ++row) {
            for (int col = 0; col < cols; ++col) {
                const int id = BaseUtil::GetCellId(Cell(row, col), 0, cols);
                const Cell back = BaseUtil::GetCellById(id, 0, cols);
                ASSERT_EQ(back.ToString(), Cell(row, col).ToString()) << "cols " << cols;
            }
        }
    }
}

TEST(BoardSize, NormalAndHardSizesAndNothingElse) {
    const std::optional<BoardSize> normal = BoardSize::ForDifficulty(DifficultLevel::Normal);
    // Must stop the test here, since the next lines dereference the optional.
    ASSERT_TRUE(normal.has_value());
    EXPECT_EQ(normal->row, 7);
    EXPECT_EQ(normal->col, 12);

    const std::optional<BoardSize> hard = BoardSize::ForDifficulty(DifficultLevel::Hard);
    ASSERT_TRUE(hard.has_value());
    EXPECT_EQ(hard->row, 10);
    EXPECT_EQ(hard->col, 18);

    // Values naming neither difficulty must give an empty optional, not a fallback size.
    for (const int other : {-1, 2, 7}) {
        EXPECT_FALSE(BoardSize::ForDifficulty(static_cast<DifficultLevel>(other)).has_value())
            << "difficulty value " << other;
    }
}

TEST(GameStrategyForLevel, LevelIsCappedAtNine) {
    struct Case {
        int level;
        int strategy;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                          {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 9}, {12, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(GameStrategyForLevel(c.level)), c.strategy)
            << "level " << c.level;
    }
    // Ties two enumerators to their numbers, which the casts above would not notice if the names
    // were reordered.
    EXPECT_EQ(GameStrategyForLevel(1), GameStrategy::Normal);
    EXPECT_EQ(GameStrategyForLevel(12), GameStrategy::YCenter);
}

}  // namespace
