// A new board: every inner cell dealt, the border empty, pictures in pairs of a bounded count.
#include <gtest/gtest.h>

#include <array>

#include "BoardText.h"
#include "board/CoreGame.h"
#include "board/Random.h"

namespace {

using boardtest::BoardToText;

// Deals boards from fixed seeds with CoreGame::CreateMatrix and checks what every deal must keep:
// size, empty border, picture range, even counts and repeatability. The random sequence is shared
// by all tests here, so each one seeds it before dealing, and the draws made since that seed
// decide the board. The parameterized tests run on both sizes listed below, while the plain ones
// use fixed sizes.
struct Size {
    int rows;
    int cols;
};

class CreateMatrixTest : public testing::TestWithParam<Size> {};

TEST_P(CreateMatrixTest, DealsPairsOfPicturesIntoEveryInnerCell) {
    const auto [rows, cols] = GetParam();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding each round lets the seed in a failure message reproduce that board alone.
        Random::Seed(seed);
        const Matrix m = CoreGame::CreateMatrix(rows, cols);
        ASSERT_EQ(m.Rows(), rows);
        ASSERT_EQ(m.Cols(), cols);
        // Indexed by picture number, so the range assertions below must pass before a cell is
        // counted.
        std::array<int, 32> count{};
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // The inner area is even for both sizes, 5 x 10 = 50 cells and 8 x 16 = 128, so
                // pairs can fill it completely.
                const bool inner = r > 0 && r < rows - 1 && c > 0 && c < cols - 1;
                if (!inner) {
                    ASSERT_EQ(m(r, c), 0)
                        << "border cell (" << r << "," << c << "), seed " << seed << "\n"
                        << BoardToText(m);
                    continue;
                }
                ASSERT_GE(m(r, c), 1) << "(" << r << "," << c << "), seed " << seed << "\n"
                                      << BoardToText(m);
                ASSERT_LE(m(r, c), 30) << "(" << r << "," << c << "), seed " << seed;
                ++count[m(r, c)];
            }
        }
        for (int picture = 1; picture <= 30; ++picture) {
            EXPECT_EQ(count[picture] % 2, 0) << "picture " << picture << ", seed " << seed;
            // A picture may appear in at most four pairs.
            EXPECT_LE(count[picture], 8) << "picture " << picture << ", seed " << seed;
        }
    }
}

TEST_P(CreateMatrixTest, SameSeedDealsSameBoard) {
    const auto [rows, cols] = GetParam();
    Random::Seed(77);
    const Matrix first = CoreGame::CreateMatrix(rows, cols);
    // Dealt without a new seed, so it continues the sequence and must differ from the first board;
    // seeding again then rewinds to the start.
    const Matrix second = CoreGame::CreateMatrix(rows, cols);
    Random::Seed(77);
    const Matrix again = CoreGame::CreateMatrix(rows, cols);
    EXPECT_EQ(first, again) << BoardToText(first) << "\n" << BoardToText(again);
    EXPECT_NE(first, second) << "two deals in a row gave the same board";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CreateMatrixTest, testing::Values(Size{7, 12}, Size{10, 18}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Gives names such as 7x12; GoogleTest accepts only letters, digits
                             // and underscores in them.
                             return std::to_string(info.param.rows) + "x" +
                                    std::to_string(info.param.cols);
                         });

TEST(CreateMatrix, OddInnerCountLeavesOneCellEmpty) {
    // 3 x 3 inner cells hold 4 pairs; the ninth cell stays empty.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        const Matrix m = CoreGame::CreateMatrix(5, 5);
        int cards = 0;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                // Counts filled cells only, so the test does not depend on which cell stays empty.
                cards += m(r, c) > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(cards, 8) << "seed " << seed << "\n" << BoardToText(m);
    }
}

TEST(CreateMatrix, DealsEveryOneOfTheThirtyPictures) {
    // Over many deals each picture from 1 to 30 turns up; a range one short would miss one.
    std::array<bool, 32> seen{};
    // Seeded once, outside the loop: seeding inside it would deal the same board 20 times. The 20
    // boards together hold 20 * 50 = 1000 cards.
    Random::Seed(5);
    for (int board = 0; board < 20; ++board) {
        const Matrix m = CoreGame::CreateMatrix(7, 12);
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 10; ++c) {
                seen[m(r, c)] = true;
            }
        }
    }
    for (int picture = 1; picture <= 30; ++picture) {
        EXPECT_TRUE(seen[picture]) << "picture " << picture;
    }
}

}  // namespace
