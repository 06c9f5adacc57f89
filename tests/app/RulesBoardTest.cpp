// Boards made and reshuffled through the rules requests obey the board rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReferenceSearch.h"
#include "board/CoreGame.h"
#include "board/Random.h"
#include "rules/RulesRequest.h"

namespace {

using nlohmann::json;

// Goes through text both ways, as a real request does. An answer that is not JSON makes parse
// throw, which fails the test.
json Ask(const json& request) {
    return json::parse(RulesRequest::Answer(request.dump()));
}

// The width is taken from row 0, so the board needs at least one row, and every row needs that
// many values.
Matrix ToMatrix(const json& board) {
    Matrix matrix(static_cast<int>(board.size()), static_cast<int>(board[0].size()));
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            matrix(r, c) = board[r][c].get<int32_t>();
        }
    }
    return matrix;
}

json ToJson(const Matrix& matrix) {
    json board = json::array();
    for (int r = 0; r < matrix.Rows(); ++r) {
        board.push_back(json::array());
        for (int c = 0; c < matrix.Cols(); ++c) {
            board.back().push_back(matrix(r, c));
        }
    }
    return board;
}

/// Occupied cells in row-major order and the sorted pictures on them.
struct Cards {
    std::vector<std::pair<int, int>> cells;
    std::vector<int32_t> pictures;
    bool operator==(const Cards&) const = default;
};

// The scan order keeps the cells comparable one by one, while sorting drops which picture lay
// where. A board with 3 at (1,1) and 5 at (1,2) thus equals one with the two swapped, but not one
// with a card moved to an empty cell.
Cards CardsOf(const Matrix& matrix) {
    Cards cards;
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            if (matrix(r, c) != 0) {
                cards.cells.emplace_back(r, c);
                cards.pictures.push_back(matrix(r, c));
            }
        }
    }
    std::sort(cards.pictures.begin(), cards.pictures.end());
    return cards;
}

// The seed stays a JSON value so that both -1 and the largest unsigned 64-bit number reach the
// request unchanged.
json Create(int rows, int cols, const json& seed) {
    return Ask({{"op", "create"}, {"rows", rows}, {"cols", cols}, {"seed", seed}});
}

TEST(RulesCreate, DealsTheSameBoardForTheSameSeed) {
    EXPECT_EQ(Create(10, 18, 42), Create(10, 18, 42));
    EXPECT_NE(Create(10, 18, 42), Create(10, 18, 43));
    // The seed is taken as 64 bits, so -1 and 2^64 - 1 are the same seed.
    EXPECT_EQ(Create(7, 12, -1), Create(7, 12, json(UINT64_MAX)));
}

TEST(RulesCreate, DealsPairsIntoEveryInnerCellWithAnEmptyBorder) {
    // These boards have 5 x 10 = 50, 8 x 16 = 128 and 2 x 120 = 240 inner cells. The last is the
    // tightest deal: 30 pictures at no more than 8 cards each make exactly 240, so every picture
    // must be used in full.
    for (const auto& [rows, cols] : {std::pair{7, 12}, {10, 18}, {4, 122}}) {
        for (int seed = 1; seed <= 20; ++seed) {
            const json answer = Create(rows, cols, seed);
            ASSERT_TRUE(answer.contains("board")) << answer;
            const Matrix matrix = ToMatrix(answer["board"]);
            ASSERT_EQ(matrix.Rows(), rows);
            ASSERT_EQ(matrix.Cols(), cols);
            // Index 0 counts the empty cells and 1 to 30 the pictures.
            std::array<int, 31> count{};
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    const bool inner = r > 0 && r < rows - 1 && c > 0 && c < cols - 1;
                    const int32_t value = matrix(r, c);
                    // One comparison checks both directions: an inner cell must hold a card and a
                    // border cell must not.
                    ASSERT_EQ(inner, value != 0) << "(" << r << "," << c << ") seed " << seed;
                    // Asserted before the value serves as an index into the 31 counters.
                    ASSERT_LE(value, 30);
                    ++count[value];
                }
            }
            for (int picture = 1; picture <= 30; ++picture) {
                // An odd count would leave a card without a partner, and the board could never be
                // cleared.
                EXPECT_EQ(count[picture] % 2, 0) << "picture " << picture << " seed " << seed;
                EXPECT_LE(count[picture], 8) << "picture " << picture << " seed " << seed;
            }
        }
    }
}

TEST(RulesReshuffle, KeepsTheCardsAndFindsAJoinablePairOnAStuckBoard) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // The deal draws from the game's own generator and the reference helpers from `rng`. Both
        // are seeded from the loop's seed, so a failure can be repeated from the seed in its
        // message.
        Random::Seed(seed);
        Matrix stuck = CoreGame::CreateMatrix(7, 12);
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        reference::RemoveRandomPairs(stuck, 12, rng);
        ASSERT_TRUE(reference::MakeStuck(stuck, rng)) << "seed " << seed;

        const json answer = Ask({{"op", "reshuffle"}, {"board", ToJson(stuck)}, {"seed", seed}});
        // Both fields must be present before the const answer is indexed by their names.
        ASSERT_TRUE(answer.contains("board") && answer.contains("pair")) << answer;
        const Matrix shuffled = ToMatrix(answer["board"]);
        EXPECT_EQ(CardsOf(shuffled), CardsOf(stuck)) << "seed " << seed;
        // The pair is null when no two cards can be joined, so it must be known to be an array
        // before its cells are read.
        ASSERT_TRUE(answer["pair"].is_array()) << answer;
        const Cell key(answer["pair"][0][0], answer["pair"][0][1]);
        const Cell partner(answer["pair"][1][0], answer["pair"][1][1]);
        // An empty way means the two cells cannot be joined. The search runs on the reshuffled
        // board, not on the stuck one.
        EXPECT_FALSE(CoreGame::GetWayBetweenTwoCell(shuffled, key, partner).empty())
            << answer["pair"] << " seed " << seed;
    }
}

TEST(RulesReshuffle, RepeatsForTheSameSeed) {
    const json board = Create(10, 18, 5)["board"];
    const json request = {{"op", "reshuffle"}, {"board", board}, {"seed", 9}};
    // The second call follows directly on the first, so random state left behind by one request
    // must not change the next.
    EXPECT_EQ(Ask(request), Ask(request));
}

}  // namespace
