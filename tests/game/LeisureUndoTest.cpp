// Leisure's undo: each pair of a level can be taken back, exactly, down to the level's first
// board, and never past a new board or while the player may not pick cards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/Consts.h"
#include "board/CoreGame.h"
#include "board/GameStrategy.h"
#include "game/LeisureModeManager.h"
#include "game/PairHistory.h"

namespace game_test {
namespace {

class LeisureUndoTest : public GameFixture {
  protected:
    LeisureModeManager& Leisure() { return static_cast<LeisureModeManager&>(*manager); }

    /// A new Leisure game, on a world of its own, whose board slides as `level` does.
    void StartAtLevel(int level) {
        if (manager != nullptr) {
            Restart();
        }
        Start(GameMode::Leisure, DifficultLevel::Normal);
        manager->level = level;
        manager->NewGame();
        ASSERT_EQ(State(), GameState::EnterLevel);
    }

    PairHistory::Before Now() {
        return {*manager->matrix,   manager->currentPairCellIds, manager->score,
                manager->pairNum,   manager->ShuffeNum(),        manager->SearchNum(),
                manager->TimeNum(), Leisure().balancePoint};
    }
};

TEST_F(LeisureUndoTest, EveryShiftKindIsTakenBackPairByPairDownToTheFirstBoard) {
    constexpr int kPairs = 4;
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level) + ", strategy " +
                     std::to_string(static_cast<int>(GameStrategyForLevel(level))));
        ASSERT_NO_FATAL_FAILURE(StartAtLevel(level));
        // One pair short of a free shuffle, so that the first pair's earned shuffle and
        // bar must be taken back too.
        Leisure().balancePoint = Consts::neededScoreNumToExchange - manager->increaseScore;
        manager->SetSearchNum(3);
        std::vector<PairHistory::Before> before;
        for (int pair = 0; pair < kPairs; ++pair) {
            before.push_back(Now());
            ASSERT_NO_FATAL_FAILURE(PlayPair());
            ASSERT_EQ(State(), GameState::EnterLevel) << "stuck after pair " << pair;
            // Spent between pairs: taking the pair back gives the hint back too.
            manager->decreaseSearchNum();
        }
        ASSERT_NE(before[0].shuffeNum, before[1].shuffeNum);
        for (int pair = kPairs - 1; pair >= 0; --pair) {
            ASSERT_TRUE(Leisure().Undo()) << "pair " << pair;
            EXPECT_EQ(Now(), before[pair]) << "pair " << pair;
            EXPECT_EQ(manager->currentPairCellIds, CoreGame::GetAvailablePair(*manager->matrix));
        }
        EXPECT_FALSE(Leisure().Undo()) << "past the level's first board";
        EXPECT_EQ(Now(), before[0]);
    }
}

TEST_F(LeisureUndoTest, ANewBoardStartsTheHistoryAgain) {
    const struct {
        const char* name;
        std::function<void(GameManager&)> replace;
    } boards[] = {
        {"reshuffle", [](GameManager& game) { game.ResetMap(); }},
        {"next level", [](GameManager& game) { game.NewGame(); }},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.name);
        ASSERT_NO_FATAL_FAILURE(StartAtLevel(2));
        ASSERT_NO_FATAL_FAILURE(PlayPair());
        ASSERT_NO_FATAL_FAILURE(PlayPair());
        board.replace(*manager);
        const PairHistory::Before replaced = Now();
        EXPECT_FALSE(Leisure().CanUndo());
        EXPECT_FALSE(Leisure().Undo());
        EXPECT_EQ(Now(), replaced);
        // A pair on the new board goes back to it, no further.
        ASSERT_NO_FATAL_FAILURE(PlayPair());
        EXPECT_TRUE(Leisure().Undo());
        EXPECT_EQ(Now(), replaced);
        EXPECT_FALSE(Leisure().CanUndo());
    }
}

TEST_F(LeisureUndoTest, RefusedWhilePausedOrWhileARemovalPlays) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(3));
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    manager->isPause = true;
    EXPECT_FALSE(Leisure().Undo());
    manager->isPause = false;
    ASSERT_NO_FATAL_FAILURE(StartPair());
    const PairHistory::Before removing = Now();
    EXPECT_FALSE(Leisure().Undo()) << "in " << static_cast<int>(State());
    EXPECT_EQ(Now(), removing);
    FinishPair();
    EXPECT_TRUE(Leisure().Undo());
    EXPECT_TRUE(Leisure().Undo());
}

TEST_F(LeisureUndoTest, TheUndoneGameIsSavedButItsHistoryIsNot) {
    ASSERT_NO_FATAL_FAILURE(StartAtLevel(1));
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    ASSERT_TRUE(Leisure().Undo());
    const Matrix undone = *manager->matrix;

    Restart();
    Start(GameMode::Leisure, DifficultLevel::Normal, true);
    ASSERT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(manager->score, manager->increaseScore);
    EXPECT_EQ(*manager->matrix, undone);
    EXPECT_FALSE(Leisure().CanUndo());
}

}  // namespace
}  // namespace game_test
