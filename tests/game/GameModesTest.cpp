// The four modes: cleared levels, stuck boards, the clock, the Hard budget and Leisure's
// earned shuffles.
#include <gtest/gtest.h>

#include <map>

#include "GameFixture.h"
#include "board/CoreGame.h"
#include "engine/log/Log.h"
#include "game/LeisureModeManager.h"
#include "settings/Settings.h"

namespace game_test {
namespace {

using Vorp::EventType;

// Checks the rules in which the modes differ: what a cleared level does to the clock, whether a
// stuck board costs a shuffle, and how the time budget and the earned shuffles develop. Tests set
// the clock, the counts or the board directly on the manager, then play pairs or let the driver
// run time and look at the state reached. Where the waiting itself must not cost time, isPause
// holds the clock. Several tests place a loss in the middle of a running step, to see that the
// step does not revive the game.
struct ClearCase {
    GameMode mode;
    float remainTimeAtLevelTwo;  // with 100 s left when the level was cleared
};

class ClearedLevel : public GameFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearedLevel, LeadsToTheNextLevelKeepingTheScore) {
    Start(GetParam().mode, DifficultLevel::Normal);
    manager->isPause = true;  // the clock must not move while the automatic reshuffles wait
    // A value that is no mode's full budget tells a refill from a carried clock: Time goes to 135
    // and Challenge to 240, while Leisure and Survival keep the 100.
    manager->remainTime = 100.0f;

    ASSERT_NO_FATAL_FAILURE(ClearLevel());
    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(manager->level, 2);
    // 25 pairs at 100 points each.
    EXPECT_EQ(manager->score, 2500);
    EXPECT_EQ(manager->pairNum, 25);
    EXPECT_EQ(Pictures(*manager->matrix).size(), 50u);
    EXPECT_EQ(view->matrix, manager->matrix);
    EXPECT_EQ(view->gameStrategy, GameStrategy::Bottom);
    EXPECT_EQ(manager->remainTime, GetParam().remainTimeAtLevelTwo);
    // Two plays from the start of the game and two more for the cleared level.
    EXPECT_EQ(PlayedCount("levelComplete"), 4);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ClearedLevel,
                         ::testing::Values(ClearCase{GameMode::Leisure, 100},
                                           ClearCase{GameMode::Time, 135},
                                           ClearCase{GameMode::Challenge, 240},
                                           ClearCase{GameMode::Survival, 100}),
                         [](const auto& info) { return Describe(info.param.mode, {}); });

// `shufflesAfter` is the count as soon as the stuck board has been found, before the reshuffle
// itself. Time spends nothing, so its 4 stays 4, while Survival goes from 2 to 1.
struct StuckCase {
    GameMode mode;
    int shuffles;
    bool lost;
    int shufflesAfter;
};

class StuckBoard : public GameFixture, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckBoard, IsReshuffledAfterTwoSecondsOrLosesTheGame) {
    const StuckCase& test = GetParam();
    Start(test.mode, DifficultLevel::Normal);
    manager->isPause = true;
    manager->SetShuffeNum(test.shuffles);
    int resets = 0;
    manager->onMapReset = [&resets] { ++resets; };
    // SetShuffeNum above published an event of its own; after this the log holds only what the
    // stuck board causes.
    counts.events.clear();

    ASSERT_NO_FATAL_FAILURE(GetStuck());
    const Matrix stuck = StuckNormalBoard();
    // The cells must stay as they are during the wait, and for good when the game is lost.
    EXPECT_EQ(*manager->matrix, stuck);
    EXPECT_EQ(manager->ShuffeNum(), test.shufflesAfter);
    if (test.lost) {
        EXPECT_EQ(State(), GameState::EndGame);
        EXPECT_EQ(PlayedCount("lose"), 1);
        EXPECT_TRUE(counts.events.empty());
        return;
    }
    const std::vector<CountEvent> spent{{EventType::SHUFFE_CHANGE, test.shufflesAfter}};
    // Every write of a count publishes, even an unchanged one, so an empty log for Time shows that
    // its count was not written at all.
    EXPECT_EQ(counts.events,
              test.shufflesAfter < test.shuffles ? spent : std::vector<CountEvent>{});
    EXPECT_EQ(State(), GameState::ResetMap);
    // 1.9 s ends just short of the two-second wait and the further 0.2 s, 2.1 s in all, just past
    // it, which pins the moment of the reshuffle from both sides.
    driver->RunFor(1.9);
    EXPECT_EQ(State(), GameState::ResetMap);
    EXPECT_EQ(*manager->matrix, stuck);
    EXPECT_EQ(resets, 0);

    driver->RunFor(0.2);
    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(manager->currentPairCellIds.Empty());
    EXPECT_EQ(manager->currentPairCellIds, CoreGame::GetAvailablePair(*manager->matrix));
    // A reshuffle may only move pictures among the cells already occupied: the same pictures and
    // the same cells, with a joinable pair as the result.
    EXPECT_EQ(Pictures(*manager->matrix), Pictures(stuck));
    EXPECT_EQ(Occupied(*manager->matrix), Occupied(stuck));
    EXPECT_EQ(PlayedCount("lose"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, StuckBoard,
                         ::testing::Values(StuckCase{GameMode::Leisure, 1, false, 0},
                                           StuckCase{GameMode::Leisure, 0, true, 0},
                                           StuckCase{GameMode::Time, 0, false, 0},
                                           StuckCase{GameMode::Time, 4, false, 4},
                                           StuckCase{GameMode::Challenge, 1, false, 0},
                                           StuckCase{GameMode::Challenge, 0, true, 0},
                                           StuckCase{GameMode::Survival, 2, false, 1},
                                           StuckCase{GameMode::Survival, 0, true, 0}),
                         [](const auto& info) {
                             // Test names within a suite must be unique. A mode appears more than
                             // once in the table, so the number of shuffles is added, as in With1
                             // and With0.
                             return Describe(info.param.mode, {}) + "With" +
                                    std::to_string(info.param.shuffles);
                         });

using GameModesTest = GameFixture;

TEST_F(GameModesTest, ATimeUpDuringTheReshufflePauseLeavesTheGameLost) {
    Start(GameMode::Challenge, DifficultLevel::Normal);
    manager->SetShuffeNum(1);
    // The clock is left running here. It reaches zero after about one second, halfway through the
    // two-second wait for the reshuffle.
    manager->remainTime = 1.0f;
    ASSERT_NO_FATAL_FAILURE(GetStuck());
    ASSERT_EQ(State(), GameState::ResetMap);

    // Three seconds run past the moment the reshuffle was due. The board still being the stuck one
    // shows that the pending step did nothing after the loss.
    driver->RunFor(3.0);
    EXPECT_EQ(State(), GameState::EndGame);
    EXPECT_EQ(*manager->matrix, StuckNormalBoard());
    EXPECT_EQ(PlayedCount("lose"), 1);
}

TEST_F(GameModesTest, APairFinishingAfterTheTimeRanOutLeavesTheGameLost) {
    struct Case {
        GameMode mode;
        bool boardCleared;  // otherwise stuck, with shuffles left
    };
    const Case kCases[] = {
        {GameMode::Challenge, false},
        {GameMode::Challenge, true},
        {GameMode::Time, false},
        {GameMode::Time, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(Describe(test.mode, {}) + (test.boardCleared ? " cleared" : " stuck"));
        Restart();
        Start(test.mode, DifficultLevel::Normal);
        manager->SetShuffeNum(3);
        const int losesBefore = PlayedCount("lose");
        // Only the first half of the pair is played, so its removal is still open when the time
        // runs out in the next frame.
        ASSERT_NO_FATAL_FAILURE(StartPair());
        manager->remainTime = 0.01f;
        driver->RunFrames(1);
        ASSERT_EQ(State(), GameState::EndGame);
        if (test.boardCleared) {
            // Without the loss, a count of 0 would lead to the next level and a stuck board with 3
            // shuffles to a reshuffle. FinishPair must start neither of them.
            manager->pairNum = 0;
        } else {
            *manager->matrix = StuckNormalBoard();
        }

        FinishPair();
        // Long enough for a reshuffle wait to end if FinishPair had wrongly begun one.
        driver->RunFor(3.0);
        EXPECT_EQ(State(), GameState::EndGame);
        EXPECT_EQ(manager->level, 1);
        EXPECT_EQ(manager->ShuffeNum(), 3);
        EXPECT_EQ(PlayedCount("lose"), losesBefore + 1);
    }
}

class TimeUp : public GameFixture, public ::testing::WithParamInterface<GameMode> {};

TEST_P(TimeUp, LosesTheGameOnceAndDropsTheSavedGame) {
    Start(GetParam(), DifficultLevel::Normal);
    store->SetInt("HAS_SAVE0", 1);
    manager->score = 700;
    manager->remainTime = 0.1f;
    const std::string bestKey = Describe(GetParam(), DifficultLevel::Normal);
    engine::LogCapture log;

    driver->RunFor(1.0);
    EXPECT_EQ(State(), GameState::EndGame);
    // One second from 0.1 s gives about -0.9 s: the clock goes on falling after the loss. Each
    // later frame therefore finds the time below zero again, yet the game may be lost only once.
    EXPECT_LT(manager->remainTime, -0.8f);
    driver->RunFor(1.0);
    EXPECT_EQ(State(), GameState::EndGame);
    EXPECT_EQ(PlayedCount("lose"), 1);
    EXPECT_EQ(std::ranges::count_if(log.Entries(),
                                    [&bestKey](const engine::LogEntry& entry) {
                                        return entry.level == engine::LogLevel::Warning &&
                                               entry.text == bestKey;
                                    }),
              1);
    // What the lose dialog wrote is on disk already, not only in the store's memory.
    const engine::PrefsStore onDisk(folder.Path());
    // The default of -1 tells a key missing from the file apart from a stored 0.
    EXPECT_EQ(onDisk.GetInt(bestKey, -1), 700);
    EXPECT_EQ(onDisk.GetInt("HAS_SAVE0", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(TimedModes, TimeUp,
                         ::testing::Values(GameMode::Time, GameMode::Challenge, GameMode::Survival),
                         [](const auto& info) { return Describe(info.param, {}); });

TEST_F(GameModesTest, TheClockStandsStillWhilePausedAndFillsTheBarWithTheShareLeft) {
    Start(GameMode::Time, DifficultLevel::Normal);
    manager->isPause = true;
    driver->RunFor(1.0);
    EXPECT_EQ(manager->remainTime, 135.0f);

    manager->isPause = false;
    driver->RunFor(1.0);
    // The tolerance is a little more than one frame at sixty frames a second, about 0.017 s.
    EXPECT_NEAR(manager->remainTime, 134.0f, 0.02f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), manager->remainTime / 135.0f);
}

// The map names only the levels to be checked; the levels between them are passed through without
// a check.
struct BudgetCase {
    GameMode mode;
    DifficultLevel difficulty;
    std::map<int, float> matchTimeAtLevel;
};

TEST_F(GameModesTest, TheHardBudgetShrinksFromLevelTenInTheLevelModesOnly) {
    const BudgetCase kCases[] = {
        // 360 s, less 10 s a level from level 10 on: 350 s at 10, 190 s at 26, and 180 s,
        // the floor, from 27 on.
        {GameMode::Time,
         DifficultLevel::Hard,
         {{1, 360}, {9, 360}, {10, 350}, {11, 340}, {26, 190}, {27, 180}, {28, 180}}},
        {GameMode::Challenge, DifficultLevel::Hard, {{9, 360}, {10, 350}, {27, 180}, {28, 180}}},
        {GameMode::Time, DifficultLevel::Normal, {{1, 135}, {10, 135}, {28, 135}}},
        {GameMode::Challenge, DifficultLevel::Normal, {{10, 240}, {28, 240}}},
        {GameMode::Survival, DifficultLevel::Hard, {{10, 720}, {28, 720}}},
    };
    for (const BudgetCase& test : kCases) {
        SCOPED_TRACE(Describe(test.mode, test.difficulty));
        Restart();
        Start(test.mode, test.difficulty);
        while (manager->level <= 28) {
            if (const auto expected = test.matchTimeAtLevel.find(manager->level);
                expected != test.matchTimeAtLevel.end()) {
                SCOPED_TRACE(manager->level);
                EXPECT_EQ(manager->matchTime, expected->second);
                EXPECT_EQ(manager->remainTime, expected->second);
            }
            // Ending the level directly raises its number without playing 25 pairs, and the loop
            // relies on that rise to finish. No frame runs in between, so the clock cannot move
            // and even Survival, which carries its clock over, still shows the full 720.
            manager->StateMachineChange(GameState::EndLevel, nullptr);
        }
    }
}

TEST_F(GameModesTest, LeisureEarnsAShuffleWithEveryEightThousandPoints) {
    struct Progress {
        int balancePoint;
        float bar;  // balancePoint / 8000
    };
    // A pair scores 100, so the 80th reaches 8000: it earns the shuffle and the count
    // starts again from 0.
    const std::map<int, Progress> kAfterPair = {
        {1, {100, 0.0125f}}, {40, {4000, 0.5f}},   {79, {7900, 0.9875f}},
        {80, {0, 0.0f}},     {81, {100, 0.0125f}},
    };
    // The cast is not checked at run time; it holds because the game was started in Leisure.
    auto& leisure =
        static_cast<LeisureModeManager&>(Start(GameMode::Leisure, DifficultLevel::Normal));
    for (int pair = 1; pair <= 81; ++pair) {
        SCOPED_TRACE(pair);
        if (State() == GameState::ResetMap) {
            driver->RunFor(2.1);
        }
        ASSERT_EQ(State(), GameState::EnterLevel);
        // Both values are read after any reshuffle has finished and right before StartPair, since
        // a stuck board spends a shuffle in Leisure and would blur the one being earned.
        const int shufflesBefore = leisure.ShuffeNum();
        const int balanceBefore = leisure.balancePoint;
        // The points come when the pair is joined, so the checks sit between the two halves of the
        // pair. FinishPair may already spend a shuffle on a stuck board.
        ASSERT_NO_FATAL_FAILURE(StartPair());
        EXPECT_EQ(leisure.ShuffeNum(), shufflesBefore + (pair == 80 ? 1 : 0));
        EXPECT_EQ(leisure.balancePoint, pair == 80 ? 0 : balanceBefore + 100);
        if (const auto expected = kAfterPair.find(pair); expected != kAfterPair.end()) {
            EXPECT_EQ(leisure.balancePoint, expected->second.balancePoint);
            EXPECT_FLOAT_EQ(bar->FillAmount(), expected->second.bar);
        }
        FinishPair();
    }
    EXPECT_EQ(leisure.score, 8100);
    // Levels have 25 pairs, so 75 pairs clear three of them and pair 81 is the sixth of level 4.
    // The balance thus has to carry over three level changes to reach 8000.
    EXPECT_EQ(leisure.level, 4);
}

}  // namespace
}  // namespace game_test
