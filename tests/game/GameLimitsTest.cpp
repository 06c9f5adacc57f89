// The score and the level at the int's limit: they stay there instead of wrapping round.
#include <gtest/gtest.h>

#include <limits>

#include "GameFixture.h"
#include "game/SaturatingAdd.h"

namespace game_test {
namespace {

// Checks that adding to the score or the level stops at the ends of int. A table drives
// SaturatingAdd on its own; the other tests put a manager at or just below the limit, play pairs
// through the fixture and look at what the manager holds afterwards.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct SumCase {
    int a;
    int b;
    int sum;
};

TEST(SaturatingAdd, AddsExactlyWithinTheRangeAndHoldsAtItsEnds) {
    // kIntMax - 100 plus 100 lands exactly on the limit, while kIntMax - 50 plus 100 would pass it
    // by 50; both must give kIntMax. The two opposite ends cannot overflow together, so their sum
    // is exact: -1.
    const SumCase kCases[] = {
        {2, 3, 5},
        {-5, 3, -2},
        {kIntMax - 100, 100, kIntMax},
        {kIntMax - 50, 100, kIntMax},
        {kIntMax, 1, kIntMax},
        {kIntMax, kIntMax, kIntMax},
        {kIntMin, -1, kIntMin},
        {kIntMin, kIntMax, -1},
    };
    for (const SumCase& test : kCases) {
        EXPECT_EQ(SaturatingAdd(test.a, test.b), test.sum) << test.a << " + " << test.b;
    }
}

class ScoreAtTheLimit : public GameFixture, public ::testing::WithParamInterface<GameMode> {};

TEST_P(ScoreAtTheLimit, StaysAtTheLargestIntWhenAPairIsScored) {
    Start(GetParam(), DifficultLevel::Normal);
    manager->isPause = true;
    // A pair scores 100, so the first pair would pass the limit by 50 and the second starts on the
    // limit itself.
    manager->score = kIntMax - 50;

    ASSERT_NO_FATAL_FAILURE(PlayPair());
    EXPECT_EQ(manager->score, kIntMax);
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    EXPECT_EQ(manager->score, kIntMax);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ScoreAtTheLimit,
                         ::testing::Values(GameMode::Leisure, GameMode::Time, GameMode::Challenge,
                                           GameMode::Survival),
                         [](const auto& info) { return Describe(info.param, {}); });

using GameLimitsTest = GameFixture;

TEST_F(GameLimitsTest, ALevelClearedAtTheLargestIntStartsTheLastLevelAgainAndPlaysOn) {
    Start(GameMode::Time, DifficultLevel::Normal);
    manager->isPause = true;  // no time-up while the automatic reshuffles wait
    manager->level = kIntMax;
    const int pairs = manager->pairNum;

    // ClearLevel waits for the level number to change, which cannot happen at the limit, so the
    // pairs are counted here instead.
    for (int pair = 0; pair < pairs; ++pair) {
        if (State() == GameState::ResetMap) {
            driver->RunFor(2.1);
        }
        ASSERT_EQ(State(), GameState::EnterLevel) << "pair " << pair;
        ASSERT_NO_FATAL_FAILURE(PlayPair());
    }
    EXPECT_EQ(manager->level, kIntMax);
    EXPECT_EQ(manager->pairNum, 25);
    EXPECT_EQ(view->gameStrategy, GameStrategy::YCenter);
    if (State() == GameState::ResetMap) {
        driver->RunFor(2.1);
    }
    // One more pair, from 25 down to 24, shows that the rebuilt level can be played.
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    EXPECT_EQ(manager->pairNum, 24);
}

}  // namespace
}  // namespace game_test
