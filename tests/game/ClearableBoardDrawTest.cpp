// A level's search for a clearable board: the board it takes clears under the level's
// strategy by the existing rules, the same deal and level take the same board, a board the
// solver cannot clear is passed over, and when the slices run out the level's ordinary board
// is taken.
#include "game/ClearableBoardDraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "board/BoardSize.h"
#include "board/BoardSolver.h"
#include "board/CoreGame.h"
#include "board/Random.h"
#include "board/StrategyFactory.h"
#include "game/DealDraws.h"
#include "game/SolverSlices.h"

namespace {

struct ClearableCase {
    DifficultLevel difficulty;
    int level;
    /// Whether one of the first deals' boards is known to need a second draw.
    bool someDealRedraws;
    friend void PrintTo(const ClearableCase& c, std::ostream* out) {
        *out << (c.difficulty == DifficultLevel::Normal ? "Normal" : "Hard") << " level "
             << c.level;
    }
};

/// The boards of a deal's level, as the game draws them.
class ClearableBoardDrawTest : public ::testing::TestWithParam<ClearableCase> {
  protected:
    ClearableBoardDrawTest() { DealDraws::Install(); }
    ~ClearableBoardDrawTest() override { Random::SetBoardDraw(nullptr); }

    static constexpr uint64_t kDeals = 12;

    BoardSize Size() const { return *BoardSize::ForDifficulty(GetParam().difficulty); }
    GameStrategy Strategy() const { return GameStrategyForLevel(GetParam().level); }

    /// The search of `deal`'s level, run to its end in the game's slices.
    std::unique_ptr<ClearableBoardDraw> Search(uint64_t deal, int64_t nodesPerSlice) {
        DealDraws::Start(deal, GetParam().level);
        auto search = std::make_unique<ClearableBoardDraw>(Size().row, Size().col, Strategy());
        while (!search->Step(nodesPerSlice)) {
        }
        return search;
    }

    /// The level's board without the search.
    Matrix OrdinaryBoard(uint64_t deal) const {
        DealDraws::Start(deal, GetParam().level);
        return CoreGame::CreateMatrix(Size().row, Size().col);
    }

    /// Whether the pairs the solver finds clear the board by the rules' own paths and shifts.
    bool ClearsByTheRules(const Matrix& start) const {
        BoardSolver solver(start, Strategy(), 1000000);
        if (solver.Run() != SolveStatus::Solvable) {
            return false;
        }
        Matrix board = start;
        const auto rule = StrategyFactory::CreateInstance(Strategy());
        for (const BoardSolver::Pair& pair : solver.Pairs()) {
            if (CoreGame::GetWayBetweenTwoCell(board, pair.a, pair.b).empty()) {
                return false;
            }
            rule->DoPair(board, pair.a, pair.b);
        }
        return board == Matrix(start.Rows(), start.Cols());
    }
};

TEST_P(ClearableBoardDrawTest, TakesABoardThatClearsTheSameForTheSameDeal) {
    for (uint64_t deal = 1; deal <= kDeals; ++deal) {
        const auto search = Search(deal, SolverSlices::kNodesPerFrame);
        ASSERT_TRUE(search->Found()) << "deal " << deal;
        EXPECT_TRUE(ClearsByTheRules(search->Board())) << "deal " << deal;
        const auto again = Search(deal, SolverSlices::kNodesPerFrame);
        EXPECT_EQ(again->Board(), search->Board()) << "deal " << deal;
        EXPECT_EQ(again->Draws(), search->Draws()) << "deal " << deal;
    }
}

TEST_P(ClearableBoardDrawTest, PassesOverABoardTheSolverCannotClear) {
    int redrawn = 0;
    for (uint64_t deal = 1; deal <= kDeals * 4; ++deal) {
        const auto search = Search(deal, SolverSlices::kNodesPerFrame);
        const Matrix ordinary = OrdinaryBoard(deal);
        if (search->Draws() == 1) {
            EXPECT_EQ(search->Board(), ordinary) << "deal " << deal;
            continue;
        }
        ++redrawn;
        BoardSolver first(ordinary, Strategy(), ClearableBoardDraw::kBudgetPerDraw);
        EXPECT_NE(first.Run(), SolveStatus::Solvable) << "deal " << deal;
        EXPECT_NE(search->Board(), ordinary) << "deal " << deal;
    }
    if (GetParam().someDealRedraws) {
        EXPECT_GT(redrawn, 0) << "no deal needed a second board: the case shows nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ClearableBoardDrawTest,
                         ::testing::Values(ClearableCase{DifficultLevel::Normal, 1, true},
                                           ClearableCase{DifficultLevel::Normal, 6, true},
                                           ClearableCase{DifficultLevel::Hard, 2, false},
                                           ClearableCase{DifficultLevel::Hard, 6, false},
                                           ClearableCase{DifficultLevel::Hard, 9, true}));

TEST(ClearableBoardSlicesTest, TakeTheOrdinaryBoardWhenTheyRunOut) {
    DealDraws::Install();
    const BoardSize size = *BoardSize::ForDifficulty(DifficultLevel::Hard);
    DealDraws::Start(3, 1);
    const Matrix ordinary = CoreGame::CreateMatrix(size.row, size.col);
    DealDraws::Start(3, 1);
    ClearableBoardDraw search(size.row, size.col, GameStrategy::Normal);
    // 30 nodes in all, then empty slices: too little for any board of 64 pairs.
    int slices = 1;
    bool ended = search.Step(30);
    while (!ended) {
        ended = search.Step(0);
        ++slices;
    }
    Random::SetBoardDraw(nullptr);
    EXPECT_EQ(slices, ClearableBoardDraw::kSlices);
    EXPECT_FALSE(search.Found());
    EXPECT_EQ(search.Board(), ordinary);
}

}  // namespace
