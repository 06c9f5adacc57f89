// The rules' random seam: every draw and seed goes to the installed source, which in the
// game is the engine's (its own tests are in tests/engine/random).
#include "board/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScriptedRandom.h"
#include "engine/random/Random.h"

namespace {

TEST(BoardRandom, HandsEveryDrawAndSeedToTheInstalledSource) {
    boardtest::ScriptedRandom source({7, -3, 1});
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Range(-5, 5), -3);
    Random::Seed(4);
    EXPECT_EQ(Random::Range(0, 2), 1);
    EXPECT_EQ(source.ranges, (std::vector<std::pair<int, int>>{{0, 10}, {-5, 5}, {0, 2}}));
    EXPECT_EQ(source.seeds, (std::vector<uint64_t>{99, 4}));
}

TEST(BoardRandom, DrawsFromTheEnginesOneSequenceAsInTheGame) {
    // The test programs install the engine's source as the game does at start-up, so the
    // rules and the engine take turns on one sequence and one seed repeats both.
    engine::Random::Seed(5);
    std::vector<int> engineOnly;
    for (int i = 0; i < 6; ++i) {
        engineOnly.push_back(engine::Random::Range(0, 1000));
    }
    Random::Seed(5);
    std::vector<int> takingTurns;
    for (int i = 0; i < 3; ++i) {
        takingTurns.push_back(Random::Range(0, 1000));
        takingTurns.push_back(engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(takingTurns, engineOnly);
}

int BoardRandomTestDraw(int min, int /*max*/) {
    return min + 40;
}

TEST(BoardRandom, BoardDrawsGoToTheBoardDrawWhileOneIsInstalled) {
    boardtest::ScriptedRandom source({7, 8});
    EXPECT_EQ(Random::BoardRange(0, 10), 7);
    Random::SetBoardDraw(&BoardRandomTestDraw);
    EXPECT_EQ(Random::BoardRange(2, 100), 42);
    EXPECT_EQ(Random::Range(0, 10), 8);  // the other draws stay with the source
    Random::SetBoardDraw(nullptr);
    EXPECT_EQ(source.ranges, (std::vector<std::pair<int, int>>{{0, 10}, {0, 10}}));
}

TEST(BoardRandomDeathTest, DrawingOrSeedingWithoutASourceEndsTheProgramSayingWhy) {
    const char* why = "no random source installed; call Random::SetSource at start-up";
    EXPECT_DEATH(
        {
            Random::SetSource({nullptr, nullptr});
            Random::Range(0, 2);
        },
        why);
    EXPECT_DEATH(
        {
            Random::SetSource({nullptr, nullptr});
            Random::Seed(1);
        },
        why);
}

}  // namespace
