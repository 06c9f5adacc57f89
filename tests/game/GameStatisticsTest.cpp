// What a game screen's play adds to the statistics of its mode.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/GameFigures.h"
#include "game/StatsStore.h"

namespace game_test {
namespace {

// Checks that what happens on a game screen reaches the statistics saved for its mode.
// StartCounting switches statistics on between creating the screen and handing over the options, a
// point at which Start offers no opening. Saved has the manager save and reads the record back
// from the store. The using declarations make protected fixture members public, because the
// lambdas in the table of plays stand outside the class.
class GameStatisticsTest : public GameFixture {
  public:
    /// A new game of `mode` at Normal that keeps statistics, as a game screen's does.
    void StartCounting(GameMode mode) {
        CreateScreen(mode).keepsStatistics = true;
        manager->Initialize(Options(mode, DifficultLevel::Normal, false), nullptr);
    }

    StatsRecord Saved(GameMode mode) {
        manager->SaveGame();
        return StatsStore::Read(mode, DifficultLevel::Normal);
    }

    using GameFixture::ClearLevel;
    using GameFixture::driver;
    using GameFixture::GetStuck;
    using GameFixture::manager;
    using GameFixture::PlayPair;
    using GameFixture::view;
};

// `play` is a plain function pointer, so its lambda captures nothing and gets the running test as
// its argument. `figure` picks the one total that is compared.
struct PlayCount {
    const char* name;
    GameMode mode;
    void (*play)(GameStatisticsTest& game);
    int GameFigures::*figure;
    int expected;
};

const PlayCount kPlayCounts[] = {
    {"a pair", GameMode::Challenge, [](GameStatisticsTest& g) { g.PlayPair(); },
     &GameFigures::pairsRemoved, 1},
    {"a hint", GameMode::Challenge, [](GameStatisticsTest& g) { g.view->SearchPair(); },
     &GameFigures::hintsUsed, 1},
    {"the player's shuffle", GameMode::Challenge, [](GameStatisticsTest& g) { g.view->Shuffe(); },
     &GameFigures::shufflesUsed, 1},
    {"the player's shuffle while a pair is removed", GameMode::Challenge,
     [](GameStatisticsTest& g) {
         // The state is entered by hand, without a pair being joined, so the shuffle is asked for
         // while the manager is in Matching.
         g.manager->StateMachineChange(GameState::Matching, nullptr);
         g.view->Shuffe();
     },
     &GameFigures::shufflesUsed, 1},
    {"a shuffle spent on a stuck board, once", GameMode::Challenge,
     [](GameStatisticsTest& g) {
         // The shuffle is spent when the board is found stuck and the cells change two seconds
         // later. Running 2.1 s covers both moments, so counting at each of them would give 2.
         g.GetStuck();
         g.driver->RunFor(2.1);
     },
     &GameFigures::shufflesUsed, 1},
    {"Time's free reshuffle of a stuck board is no shuffle used", GameMode::Time,
     [](GameStatisticsTest& g) {
         // The same steps as for Challenge, but Time pays no shuffle for its reshuffle, so the
         // figure stays 0.
         g.GetStuck();
         g.driver->RunFor(2.1);
     },
     &GameFigures::shufflesUsed, 0},
    {"extra time", GameMode::Time, [](GameStatisticsTest& g) { g.view->addTime(); },
     &GameFigures::extraTimesUsed, 1},
    {"a cleared level", GameMode::Time, [](GameStatisticsTest& g) { g.ClearLevel(); },
     &GameFigures::levelsCleared, 1},
    {"a second of play", GameMode::Leisure, [](GameStatisticsTest& g) { g.driver->RunFor(1.5); },
     &GameFigures::secondsPlayed, 1},
};

TEST_F(GameStatisticsTest, PlayAddsToItsFigure) {
    for (const PlayCount& count : kPlayCounts) {
        SCOPED_TRACE(count.name);
        Restart();
        // The order matters: Restart destroys the previous manager, which saves as it goes.
        // Emptying the store first would let those figures into this case.
        store->DeleteAll();
        StartCounting(count.mode);
        ASSERT_EQ(State(), GameState::EnterLevel);
        ASSERT_NO_FATAL_FAILURE(count.play(*this));
        const StatsRecord record = Saved(count.mode);
        EXPECT_EQ(record.totals.*count.figure, count.expected);
        EXPECT_EQ(record.gamesPlayed, 1);
    }
}

TEST_F(GameStatisticsTest, APausedGameIsNotPlayed) {
    StartCounting(GameMode::Leisure);
    manager->isPause = true;
    driver->RunFor(3.0);
    EXPECT_EQ(Saved(GameMode::Leisure).totals.secondsPlayed, 0);
}

TEST_F(GameStatisticsTest, AGameThatKeepsNoStatisticsWritesNone) {
    // Start leaves keepsStatistics as it was created, so neither the mode's record nor a running
    // game may appear in the store.
    Start(GameMode::Challenge, DifficultLevel::Normal);
    PlayPair();
    manager->SaveGame();
    EXPECT_FALSE(store->HasKey(StatsStore::RecordKey(GameMode::Challenge, DifficultLevel::Normal)));
    EXPECT_FALSE(store->HasKey("StatsGame0"));
}

}  // namespace
}  // namespace game_test
