// The solver: hand-made boards with a known answer, the game's own boards replayed through
// the rules, and small boards against an exhaustive count of every clearing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "BoardText.h"
#include "ExhaustiveClearing.h"
#include "board/BoardSize.h"
#include "board/BoardSolver.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "board/Random.h"
#include "board/StrategyFactory.h"

namespace {

using boardtest::BoardFromRows;
using boardtest::BoardToText;

/// Plays the pairs with the game's path rule and strategy; succeeds when each was joinable
/// at its turn and the board ends empty.
testing::AssertionResult ReplayClears(Matrix board, GameStrategy strategy,
                                      const std::vector<BoardSolver::Pair>& pairs) {
    const auto rule = StrategyFactory::CreateInstance(strategy);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const BoardSolver::Pair& pair = pairs[i];
        if (CoreGame::GetWayBetweenTwoCell(board, pair.a, pair.b).empty()) {
            return testing::AssertionFailure() << "pair " << i << " " << pair.a.ToString()
                                               << pair.b.ToString() << " is not joinable on\n"
                                               << BoardToText(board);
        }
        rule->DoPair(board, pair.a, pair.b);
    }
    if (board != Matrix(board.Rows(), board.Cols())) {
        return testing::AssertionFailure() << "cards left after the pairs:\n" << BoardToText(board);
    }
    return testing::AssertionSuccess();
}

struct OneWayCase {
    const char* name;
    GameStrategy strategy;
    std::vector<std::string_view> rows;
    const char* firstPair;  ///< the only first pair after which the board can still be cleared
};

// Each board has several joinable pairs at the start, and every first pair but one leads
// to a dead end.
const OneWayCase kOneWayCases[] = {
    {"Normal", GameStrategy::Normal, {".....", ".ABD.", ".BDA.", "..BB.", "....."}, "(1,3)(2,1)"},
    {"Bottom", GameStrategy::Bottom, {".....", ".CEA.", "..CC.", ".CAE.", "....."}, "(1,1)(2,2)"},
    {"Left", GameStrategy::Left, {"......", ".CABD.", ".ABCB.", ".AADB.", "......"}, "(1,1)(2,1)"},
    {"XCenter", GameStrategy::XCenter, {"......", ".ADEA.", ".EADA.", "......"}, "(2,1)(2,4)"},
};

class SolverOneWay : public testing::TestWithParam<OneWayCase> {};

TEST_P(SolverOneWay, FindsTheOnlyFirstPairThatStillClears) {
    const OneWayCase& c = GetParam();
    const Matrix board = BoardFromRows(c.rows);
    BoardSolver solver(board, c.strategy, 1000);
    ASSERT_EQ(solver.Run(), SolveStatus::Solvable) << BoardToText(board);
    ASSERT_FALSE(solver.Pairs().empty());
    const BoardSolver::Pair& first = solver.Pairs().front();
    EXPECT_EQ(first.a.ToString() + first.b.ToString(), c.firstPair);
    EXPECT_TRUE(ReplayClears(board, c.strategy, solver.Pairs()));
}

INSTANTIATE_TEST_SUITE_P(BoardSolver, SolverOneWay, testing::ValuesIn(kOneWayCases),
                         [](const testing::TestParamInfo<OneWayCase>& info) {
                             return std::string(info.param.name);
                         });

// A and B each down to two cards, crossed in a square: with nothing sliding neither pair
// can ever be joined first, however the other cards go.
const std::vector<std::string_view> kCrossedBoard = {"......", ".CDDC.", ".EABE.",
                                                     ".FBAF.", ".GHHG.", "......"};

TEST(BoardSolver, ProvesACrossedSquareUnsolvableAtTheFirstNode) {
    const Matrix board = BoardFromRows(kCrossedBoard);
    BoardSolver solver(board, GameStrategy::Normal, 1000);
    EXPECT_EQ(solver.Run(), SolveStatus::Unsolvable);
    EXPECT_EQ(solver.Nodes(), 1);
    const auto rule = StrategyFactory::CreateInstance(GameStrategy::Normal);
    EXPECT_FALSE(boardtest::ExhaustiveClearing(*rule).Clearable(board));
}

TEST(BoardSolver, ClearsTheCrossedSquareWhenRowsSlide) {
    // Sliding rows undo the cross, so the proof must not be used there.
    const Matrix board = BoardFromRows(kCrossedBoard);
    BoardSolver solver(board, GameStrategy::Left, 1000);
    ASSERT_EQ(solver.Run(), SolveStatus::Solvable);
    EXPECT_TRUE(ReplayClears(board, GameStrategy::Left, solver.Pairs()));
}

TEST(BoardSolver, ProvesAnOddPictureUnsolvable) {
    BoardSolver solver(BoardFromRows({".....", ".AAA.", "....."}), GameStrategy::Left, 1000);
    EXPECT_EQ(solver.Run(), SolveStatus::Unsolvable);
}

TEST(BoardSolver, AnswersAnEmptyBoardWithNoPairs) {
    BoardSolver solver(Matrix(4, 5), GameStrategy::Top, 1000);
    EXPECT_EQ(solver.Run(), SolveStatus::Solvable);
    EXPECT_TRUE(solver.Pairs().empty());
}

const std::vector<std::string_view> kBacktrackingBoard = {"......", ".CABD.", ".ABCB.", ".AADB.",
                                                          "......"};

TEST(BoardSolver, SaysUnknownWhenTheBudgetRunsOut) {
    const Matrix board = BoardFromRows(kBacktrackingBoard);
    BoardSolver full(board, GameStrategy::Left, 1000);
    ASSERT_EQ(full.Run(), SolveStatus::Solvable);
    ASSERT_GT(full.Nodes(), 4);

    BoardSolver tight(board, GameStrategy::Left, 4);
    EXPECT_EQ(tight.Run(), SolveStatus::Unknown);
    EXPECT_EQ(tight.Nodes(), 4);
    EXPECT_EQ(tight.Step(100), SolveStatus::Unknown);
    EXPECT_EQ(tight.Nodes(), 4);
}

TEST(BoardSolver, StepsInSlicesToTheSameAnswerAsOneRun) {
    const Matrix board = BoardFromRows(kBacktrackingBoard);
    BoardSolver whole(board, GameStrategy::Left, 1000);
    whole.Run();
    BoardSolver sliced(board, GameStrategy::Left, 1000);
    int slices = 0;
    while (sliced.Step(1) == SolveStatus::Searching) {
        ++slices;
        ASSERT_EQ(sliced.Nodes(), slices);
    }
    EXPECT_EQ(sliced.Status(), SolveStatus::Solvable);
    EXPECT_EQ(sliced.Nodes(), whole.Nodes());
    ASSERT_EQ(sliced.Pairs().size(), whole.Pairs().size());
    for (size_t i = 0; i < whole.Pairs().size(); ++i) {
        EXPECT_EQ(sliced.Pairs()[i].a.ToString() + sliced.Pairs()[i].b.ToString(),
                  whole.Pairs()[i].a.ToString() + whole.Pairs()[i].b.ToString());
    }
}

/// Seeds 1 to 1000 in four parts, so that the parts can run side by side.
class SolverOnNewBoards : public testing::TestWithParam<int> {};

TEST_P(SolverOnNewBoards, ClearsNormalBoardsByPairsTheRulesAccept) {
    const BoardSize size = *BoardSize::ForDifficulty(DifficultLevel::Normal);
    int unknown = 0;
    int solvable = 0;
    constexpr int kBoards = 250;
    const uint64_t first = static_cast<uint64_t>(GetParam()) * kBoards + 1;
    for (uint64_t seed = first; seed < first + kBoards; ++seed) {
        Random::Seed(seed);
        const Matrix board = CoreGame::CreateMatrix(size.row, size.col);
        const GameStrategy strategy = GameStrategyForLevel(static_cast<int>(1 + seed % 9));
        BoardSolver solver(board, strategy, 2000);
        const SolveStatus status = solver.Run();
        unknown += status == SolveStatus::Unknown ? 1 : 0;
        if (status == SolveStatus::Solvable) {
            ++solvable;
            ASSERT_TRUE(ReplayClears(board, strategy, solver.Pairs()))
                << "seed " << seed << ", strategy " << static_cast<int>(strategy);
        }
    }
    RecordProperty("solvable", solvable);
    RecordProperty("unknown", unknown);
    // About one new board in ten cannot be cleared; nearly all must be decided quickly.
    EXPECT_LE(unknown, kBoards * 8 / 100);
    EXPECT_GT(solvable, kBoards / 2);
    EXPECT_GT(kBoards - solvable - unknown, 0) << "no board proved unsolvable";
}

INSTANTIATE_TEST_SUITE_P(BoardSolver, SolverOnNewBoards, testing::Range(0, 4));

/// A small full board of a few pictures in pairs (one cell empty when the count is odd):
/// such boards are often blocked, so both answers occur.
Matrix SmallPairedBoard(std::mt19937& rng) {
    const int rows = 4 + static_cast<int>(rng() % 3);
    const int cols = 4 + static_cast<int>(rng() % 3);
    const int inner = (rows - 2) * (cols - 2);
    const int pictures = 3 + static_cast<int>(rng() % 12);
    std::vector<int> values(inner, 0);
    const int pairs = inner / 2;
    for (int p = 0; p < pairs; ++p) {
        values[2 * p] = values[2 * p + 1] = 1 + static_cast<int>(rng() % pictures);
    }
    std::shuffle(values.begin(), values.end(), rng);
    Matrix board(rows, cols);
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            board(r, c) = values[(r - 1) * (cols - 2) + (c - 1)];
        }
    }
    return board;
}

class SolverAgainstEveryOrder : public testing::TestWithParam<int> {};

TEST_P(SolverAgainstEveryOrder, AgreesOnSmallBoards) {
    const GameStrategy strategy = static_cast<GameStrategy>(GetParam());
    const auto rule = StrategyFactory::CreateInstance(strategy);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(GetParam()));
    int unsolvable = 0;
    constexpr int kBoards = 60;
    for (int i = 0; i < kBoards; ++i) {
        const Matrix board = SmallPairedBoard(rng);
        const bool clearable = boardtest::ExhaustiveClearing(*rule).Clearable(board);
        BoardSolver solver(board, strategy, 100000);
        const SolveStatus status = solver.Run();
        ASSERT_EQ(status, clearable ? SolveStatus::Solvable : SolveStatus::Unsolvable)
            << "board " << i << "\n"
            << BoardToText(board);
        if (clearable) {
            EXPECT_TRUE(ReplayClears(board, strategy, solver.Pairs()));
        }
        unsolvable += clearable ? 0 : 1;
    }
    // Both answers must be exercised for the agreement to mean anything.
    EXPECT_GT(unsolvable, 0);
    EXPECT_LT(unsolvable, kBoards);
}

INSTANTIATE_TEST_SUITE_P(BoardSolver, SolverAgainstEveryOrder, testing::Range(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string("Strategy" + std::to_string(info.param));
                         });

}  // namespace
