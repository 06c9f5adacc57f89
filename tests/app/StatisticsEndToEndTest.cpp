// The statistics a real run keeps: a cleared level, a lost game, a continued game, the panel
// and its reset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "TempFolder.h"
#include "game/StatsRecord.h"
#include "settings/IntArrayEncoding.h"

namespace {

using nlohmann::json;

// Columns of the flattened Normal board: cell (row, column) lies at index row * 12 + column.
constexpr int kStatsNormalCols = 12;

/// The record stored under `key` after the run, none when the key is absent.
std::optional<StatsRecord> StoredStats(const TempFolder& folder, const std::string& key) {
    // The file must hold a "strings" section: on a const json, [] does not add a missing key.
    const json prefs = json::parse(folder.Read("data/prefs.json"));
    if (!prefs["strings"].contains(key)) {
        return std::nullopt;
    }
    // Decoding takes two steps: the stored text becomes a list of integers, then the integers
    // become a record. The key is passed along to the first step.
    const std::vector<int32_t> values =
        IntArrayEncoding::Decode(prefs["strings"][key].get<std::string>(), key);
    return StatsRecord::Decode(values);
}

/// The saved game of a 30-tick Time run at Normal, its board left with one pair side by side
/// at cells (1, 1) and (1, 2).
json StatsGameWithOnePairLeft() {
    json stored = StoredGameOf("TimeModeScene");
    // A board of 7 rows by 12 columns, 84 cells, all empty but two. Cells (1, 1) and (1, 2) are
    // indexes 13 and 14 and hold the same card, 3, so they can be removed as a pair.
    std::vector<int32_t> board(7 * kStatsNormalCols, 0);
    board[kStatsNormalCols + 1] = 3;
    board[kStatsNormalCols + 2] = 3;
    stored["strings"]["MATRIX0"] = IntArrayEncoding::Encode(board);
    // The pair count is stored apart from the board, so it is set to agree with the one pair left
    // there.
    stored["ints"]["PAIR_NUM0"] = 1;
    return stored;
}

TEST(StatisticsEndToEndTest, AClearedLevelOfAContinuedGameCountsInItsGame) {
    TempFolder folder;
    WriteStoredPrefs(folder, StatsGameWithOnePairLeft());
    // Two taps remove the last pair; the remaining ticks give the level time to end and the
    // statistics time to be stored.
    const GameScreenRun run =
        PlayScreen(folder, "frame 20 cell 1 1\nframe 22 cell 1 2\n", 150, {"--continue"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_TRUE(run.Has("state", {{"state", "EndLevel"}}));
    const std::optional<StatsRecord> record = StoredStats(folder, "StatsTimeNormal");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->gamesPlayed, 1) << "counted when the game started, not again";
    EXPECT_EQ(record->totals.levelsCleared, 1);
    EXPECT_EQ(record->totals.pairsRemoved, 1);
    EXPECT_EQ(record->bestLevel, 2);
    // The expected score is taken from the last pair in the run's trace, so the test does not
    // repeat the scoring rule.
    EXPECT_EQ(record->bestScore, run.Named("pair").back()["score"].get<int>());
    EXPECT_EQ(record->gamesLost, 0);
}

// The record is read after each run, because the second run updates the same key in the same
// folder.
TEST(StatisticsEndToEndTest, AGameLeftAndContinuedIsOneGameWithBothParts) {
    TempFolder folder;
    ASSERT_EQ(PlayScreen(folder, "", 150).run.exitCode, 0);
    const std::optional<StatsRecord> left = StoredStats(folder, "StatsTimeNormal");
    ASSERT_TRUE(left.has_value());
    ASSERT_EQ(PlayScreen(folder, "", 150, {"--continue"}).run.exitCode, 0);
    const std::optional<StatsRecord> continued = StoredStats(folder, "StatsTimeNormal");
    ASSERT_TRUE(continued.has_value());
    EXPECT_EQ(left->gamesPlayed, 1);
    EXPECT_EQ(continued->gamesPlayed, 1);
    EXPECT_EQ(continued->recent.size(), 1u);
    // 150 ticks are 2.5 seconds at 60 ticks a second, and each run is expected to add 2. After
    // both the total must be 4: 2 would mean the second part was lost, 6 that the first was added
    // again.
    EXPECT_EQ(left->totals.secondsPlayed, 2);
    EXPECT_EQ(continued->totals.secondsPlayed, 4) << "the two parts' time, each once";
}

TEST(StatisticsEndToEndTest, AChallengeRunningOutOfTimeIsALostGameOnceForAll) {
    TempFolder folder;
    json stored = StoredGameOf("ChallengeModeScene");
    // Leaves so little time that the clock runs out within the 120 ticks of each run below.
    stored["ints"]["REMAIN_TIME0"] = 1;
    WriteStoredPrefs(folder, stored);
    // The lost game stays saved: continuing it only loses it again.
    for (int run = 0; run < 2; ++run) {
        // Both rounds use the same folder, so the second continues the game the first one lost. It
        // must reach EndGame again, or a gamesLost of 1 would not show that the repeat was left
        // uncounted.
        const GameScreenRun lost =
            PlayScreen(folder, "", 120, {"--scene", "ChallengeModeScene", "--continue"});
        ASSERT_EQ(lost.run.exitCode, 0) << lost.run.errors;
        ASSERT_TRUE(lost.Has("state", {{"state", "EndGame"}}));
    }
    const std::optional<StatsRecord> record = StoredStats(folder, "StatsChallengeNormal");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->gamesPlayed, 1);
    EXPECT_EQ(record->gamesLost, 1);
}

TEST(StatisticsEndToEndTest, ThePanelShowsTheStoreAndResetsOnlyWhenConfirmed) {
    // A count of 7 is easy to tell from the 0 shown after a reset. The entry in `recent` lets the
    // comparison at the end cover more than the counter.
    StatsRecord seven;
    seven.gamesPlayed = 7;
    seven.recent = {{1, 400}};
    const struct {
        const char* answer;
        bool reset;
    } cases[] = {{"YesNoPopup.Yes", true}, {"YesNoPopup.No", false}};
    // Each answer starts from a fresh folder with the same record, so the reset in the first case
    // cannot affect the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TempFolder folder;
        WriteStoredPrefs(
            folder, {{"ints", {{"PrivacyStatement", 1}}},
                     {"strings", {{"StatsTimeNormal", IntArrayEncoding::Encode(seven.Encode())}}}});
        // The presses follow the dialogs: open the panel, ask for the reset, then answer the
        // question. The last 20 ticks leave time for the label to change and the store to be
        // written.
        const GameScreenRun run = PlayLaunch(folder,
                                             "frame 15 press HomeScene.Statistics\n"
                                             "frame 60 press StatisticsPanel.AskReset\n"
                                             "frame 70 press " +
                                                 std::string(c.answer) + "\n",
                                             90);
        ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
        EXPECT_TRUE(run.Has("dialog", {{"name", "Statistics"}, {"open", true}}));
        const int shown = run.IndexOf("label", {{"name", "Statistics.gamesPlayed"}, {"text", "7"}});
        EXPECT_GE(shown, 0);
        // The "0" counts only if it comes after the "7" in the trace, so the panel must first show
        // the stored value and then change. After No this must be false.
        EXPECT_EQ(run.IndexOf("label", {{"name", "Statistics.gamesPlayed"}, {"text", "0"}}) > shown,
                  c.reset);
        // A reset removes the key and does not store a record of zeros. After No, the record must
        // come back equal to the one written.
        EXPECT_EQ(StoredStats(folder, "StatsTimeNormal"),
                  c.reset ? std::nullopt : std::optional<StatsRecord>(seven));
    }
}

/// The names of the statistics' keys in a preference file.
std::vector<std::string> StatsKeysIn(const TempFolder& folder, const std::string& file) {
    std::vector<std::string> keys;
    const json prefs = json::parse(folder.Read(file));
    // Both sections are searched, so a statistic would be found whether it was stored as a number
    // or as text.
    for (const char* section : {"ints", "strings"}) {
        // A section missing from the file counts as empty and adds no keys.
        const json values = prefs.value(section, json::object());
        for (const auto& [key, value] : values.items()) {
            if (key.starts_with("Stats")) {
                keys.push_back(key);
            }
        }
    }
    return keys;
}

TEST(StatisticsEndToEndTest, NeitherTheDemoNorASimulatedGameKeepsStatistics) {
    TempFolder simulated;
    // The limit of three pairs keeps the simulated game short, and the data folder lets its
    // preference file be read afterwards.
    const ChildRun simulation = RunChild(PAIRLINE_BIN,
                                         {"simulate", "--mode", "challenge", "--pairs", "3",
                                          "--data-dir", (simulated.Path() / "data").string()},
                                         "");
    ASSERT_EQ(simulation.exitCode, 0) << simulation.errors;
    EXPECT_EQ(StatsKeysIn(simulated, "data/prefs.json"), std::vector<std::string>{});

    TempFolder demo;
    WriteStoredPrefs(demo, {{"ints", {{"PrivacyStatement", 1}}}});
    const GameScreenRun run = PlayLaunch(demo, "frame 10 press HomeScene.WatchDemo\n", 400);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    // The demo must have removed a pair, or finding no statistics would prove nothing.
    ASSERT_TRUE(run.Has("pair", json::object())) << "the demo played";
    // The demo has a preference file of its own under data/demo. Both that file and the player's
    // must stay without statistics.
    EXPECT_EQ(StatsKeysIn(demo, "data/demo/prefs.json"), std::vector<std::string>{});
    EXPECT_EQ(StatsKeysIn(demo, "data/prefs.json"), std::vector<std::string>{});
}

}  // namespace
