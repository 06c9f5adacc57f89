// One game's statistics across its start, its reports, a continue, its loss and a reset.
#include "game/GameStatsKeeper.h"

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StatsStore.h"
#include "settings/Settings.h"

namespace {

using engine::Application;
using engine::PrefsStore;

// Runs GameStatsKeeper on a preference store in a temporary folder, with no manager or board. A
// keeper begins or resumes a game, collects counts and play time, and brings the record up to date
// when it reports or ends; the tests read that record back through StatsStore. The store and the
// save mode are shared through Application and Settings, so the fixture puts both back after each
// test.
constexpr GameMode kKeeperMode = GameMode::Challenge;
constexpr DifficultLevel kKeeperDifficulty = DifficultLevel::Hard;

class GameStatsKeeperTest : public ::testing::Test {
  protected:
    GameStatsKeeperTest() {
        store = std::make_unique<PrefsStore>(folder.Path());
        Application::SetPreferences(store.get());
    }
    ~GameStatsKeeperTest() override {
        // The destructor's body runs before the members are destroyed, so Application never points
        // at a store that is gone.
        Application::SetPreferences(nullptr);
        // The save mode is global; a test that left it at 1 would otherwise change where the next
        // one looks.
        Settings::SetSaveMode(0);
    }

    static StatsRecord Record() { return StatsStore::Read(kKeeperMode, kKeeperDifficulty); }

    /// A game that removed `pairs` pairs and was left with `score`.
    static GameStatsKeeper PlayedAndLeft(int pairs, int score) {
        GameStatsKeeper keeper;
        keeper.Begin(kKeeperMode, kKeeperDifficulty);
        keeper.Count(&GameFigures::pairsRemoved, pairs);
        // Report, not End: the game stays open and another keeper can resume it.
        keeper.Report(score, 1);
        return keeper;
    }

    // Declared before the store and so destroyed after it: the folder still exists while the store
    // goes.
    TempFolder folder;
    std::unique_ptr<PrefsStore> store;
};

TEST_F(GameStatsKeeperTest, EachReportAddsOnlyWhatWasDoneSinceTheLastOne) {
    GameStatsKeeper keeper = PlayedAndLeft(3, 300);
    keeper.Count(&GameFigures::pairsRemoved, 2);
    keeper.Count(&GameFigures::hintsUsed);
    keeper.AddPlayTime(1.5);
    keeper.AddPlayTime(1.0);
    // The keeper has counted 5 pairs by now and reported 3, so this report adds 2. The identical
    // one after it must add nothing.
    keeper.Report(500, 2);
    keeper.Report(500, 2);
    const StatsRecord record = Record();
    EXPECT_EQ(record.gamesPlayed, 1);
    EXPECT_EQ(record.totals.pairsRemoved, 5);
    EXPECT_EQ(record.totals.hintsUsed, 1);
    // 1.5 s and 1.0 s make 2.5 s, of which the record shows the whole seconds.
    EXPECT_EQ(record.totals.secondsPlayed, 2);
    EXPECT_EQ(record.bestLevel, 2);
    // Three reports of one game update a single entry and do not append new ones.
    ASSERT_EQ(record.recent.size(), 1u);
    EXPECT_EQ(record.recent[0].score, 500);
}

TEST_F(GameStatsKeeperTest, AContinuedGameIsTheSameGame) {
    const GameStatsKeeper left = PlayedAndLeft(4, 400);
    GameStatsKeeper continued;
    // The second keeper is a new object and can learn of the 4 pairs only from the store, as after
    // leaving the screen.
    continued.Resume(kKeeperMode, kKeeperDifficulty);
    EXPECT_EQ(continued.Figures(), left.Figures());
    continued.Count(&GameFigures::pairsRemoved);
    continued.Report(500, 1);
    const StatsRecord record = Record();
    EXPECT_EQ(record.gamesPlayed, 1);
    // The 4 pairs from before and 1 more; adding the resumed figures again would give 9.
    EXPECT_EQ(record.totals.pairsRemoved, 5);
    ASSERT_EQ(record.recent.size(), 1u);
    EXPECT_EQ(record.recent[0].score, 500);
}

TEST_F(GameStatsKeeperTest, AContinuedGameWithoutItsRunningRecordCountsAsANewOne) {
    struct Case {
        const char* name;
        void (*prepare)();
    } const cases[] = {
        {"never recorded", [] {}},
        {"recorded for another mode",
         [] {
             RunningGame leisure;
             leisure.gameId = 1;
             // The difficulty matches the keeper's, so this record is unfit because of its mode
             // alone.
             leisure.difficultLevel = static_cast<int>(kKeeperDifficulty);
             StatsStore::WriteRunningGame(leisure);
         }},
        {"recorded in the other save mode",
         [] {
             Settings::SetSaveMode(1);
             PlayedAndLeft(1, 100);
             Settings::SetSaveMode(0);
             // The game played in save mode 1 also entered this record, which both save modes
             // share. Emptying it leaves the resumed game as the only one that can make
             // gamesPlayed 1.
             StatsStore::Write(kKeeperMode, kKeeperDifficulty, {});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        store->DeleteAll();
        test.prepare();
        GameStatsKeeper keeper;
        keeper.Resume(kKeeperMode, kKeeperDifficulty);
        EXPECT_EQ(Record().gamesPlayed, 1);
        // The resumed keeper starts from zero and takes nothing over from a record that does not
        // fit.
        EXPECT_EQ(keeper.Figures(), GameFigures{});
    }
}

TEST_F(GameStatsKeeperTest, ALostGameCountsOnceAndThenStopsCounting) {
    GameStatsKeeper keeper = PlayedAndLeft(2, 200);
    keeper.End(250, 1);
    // From here on the keeper must ignore every call: the third pair, the score of 900 and the
    // second loss would all show in the record.
    keeper.Count(&GameFigures::pairsRemoved);
    keeper.Report(900, 3);
    keeper.End(900, 3);
    // Its save, continued, is the same lost game.
    GameStatsKeeper continued;
    // The loss has to be known from the store too, because this new keeper was not there when the
    // game ended. Otherwise gamesLost would become 2.
    continued.Resume(kKeeperMode, kKeeperDifficulty);
    continued.End(250, 1);
    const StatsRecord record = Record();
    EXPECT_EQ(record.gamesPlayed, 1);
    EXPECT_EQ(record.gamesLost, 1);
    EXPECT_EQ(record.totals.pairsRemoved, 2);
    EXPECT_EQ(record.bestScore, 250);
}

TEST_F(GameStatsKeeperTest, AResetForgetsEveryRecordAndRunningGameButNotTheIds) {
    PlayedAndLeft(2, 200);
    // One game is left in each save mode, so that both running-game keys exist and the reset has
    // to remove the two of them.
    Settings::SetSaveMode(1);
    PlayedAndLeft(1, 100);
    StatsStore::ResetAll();
    EXPECT_FALSE(store->HasKey(StatsStore::RecordKey(kKeeperMode, kKeeperDifficulty)));
    EXPECT_FALSE(store->HasKey("StatsGame0"));
    EXPECT_FALSE(store->HasKey("StatsGame1"));
    PlayedAndLeft(1, 50);
    ASSERT_EQ(Record().recent.size(), 1u);
    // The two games before the reset took ids 1 and 2. Going on with 3 keeps a new game from
    // sharing an id with an older one, while gamesPlayed starts again at 1.
    EXPECT_EQ(Record().recent[0].gameId, 3);
    EXPECT_EQ(Record().gamesPlayed, 1);
}

TEST_F(GameStatsKeeperTest, NothingIsCountedOutsideAGame) {
    GameStatsKeeper keeper;
    // Neither Begin nor Resume was called, so the keeper has no mode to write for and each call
    // must pass without creating a record.
    keeper.Count(&GameFigures::pairsRemoved);
    keeper.AddPlayTime(5.0);
    keeper.Report(100, 1);
    keeper.End(100, 1);
    EXPECT_FALSE(store->HasKey(StatsStore::RecordKey(kKeeperMode, kKeeperDifficulty)));
}

}  // namespace
