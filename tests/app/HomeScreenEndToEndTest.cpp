// The game as launched, through the built binary: the home screen, its privacy statement, its
// play buttons and saved games, the mode choice, the settings, rate, share and the back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

/// Accepts the statement of a first launch; the menu is there 0.1 s later.
constexpr const char* kHomeAccept = "frame 5 press PrivacyStatement.Accept\n";

/// When the whole run presses the lose popup's restart, a second after the clock ran out.
constexpr int kHomeRestartAt = 200;

// One line of an input script. The newline at its end lets callers join lines with a plain +:
// HomeLine(5, "press HomeScene.rate") gives "frame 5 press HomeScene.rate\n".
std::string HomeLine(int frame, const std::string& command) {
    return "frame " + std::to_string(frame) + " " + command + "\n";
}

/// Accepts the statement of a first launch, then plays `commands` (tick, command).
std::string HomeAcceptThen(const std::vector<std::pair<int, std::string>>& commands) {
    // The commands follow in the order given, without sorting. The menu is back at tick 11, which
    // is why the callers' first command comes at tick 15.
    std::string script = kHomeAccept;
    for (const auto& [frame, command] : commands) {
        script += HomeLine(frame, command);
    }
    return script;
}

// Taps the first card at `frame` and the second two ticks later, so whatever follows in a script
// has to come after `frame` + 2.
std::string HomeCellLines(int frame, const CellPair& twins) {
    return HomeLine(frame, "cell " + std::to_string(twins.row) + " " + std::to_string(twins.col)) +
           HomeLine(frame + 2, "cell " + std::to_string(twins.otherRow) + " " +
                                   std::to_string(twins.otherCol));
}

// Reads the file the run left on disk, so call it after the run has finished. A file without an
// "ints" object makes at() throw, which fails the test.
json HomeStoredInts(const TempFolder& folder) {
    return json::parse(folder.Read("data/prefs.json")).at("ints");
}

// The names keep the order of the trace, and a scene loaded twice is listed twice, so comparing
// the whole list also catches an extra or a missing scene change.
std::vector<std::string> HomeSceneNames(const GameScreenRun& run) {
    std::vector<std::string> names;
    for (const json& scene : run.Named("scene")) {
        names.push_back(scene.at("name"));
    }
    return names;
}

/// `script` followed by `count` pairs from `frame` on, 40 ticks apart: for each, the hint
/// button, then a tap on each card it points out, found by a run of the script so far with
/// `extra` and, unless null, `stored` as its preferences.
std::string HomeWithHintedPairs(std::string script, int frame, int count,
                                const std::vector<std::string>& extra = {},
                                const json& stored = nullptr) {
    // From tick 40 with three pairs, the hints are pressed at 40, 80 and 120, and each pair is
    // tapped 2 and 4 ticks after its hint, so the last tap comes at 124.
    for (int pair = 0; pair < count; ++pair, frame += 40) {
        script += HomeLine(frame, "press MapUI.SearchPair");
        // A new folder for each probe: preferences saved by an earlier probe would otherwise
        // change what the next one starts from. With the same seed, options and stored
        // preferences, the probe sees the board that the caller's own run will see.
        TempFolder probe;
        if (!stored.is_null()) {
            WriteStoredPrefs(probe, stored);
        }
        // The probe stops right after the tick that presses the hint, since nothing later is
        // needed to learn the two cells.
        const std::vector<json> hints = PlayLaunch(probe, script, frame + 1, extra).Named("hint");
        // The probe replays the script from its start, earlier hints included, so for pair 2 (the
        // third) it must trace three hints. On a mismatch the failure is recorded and the script
        // so far is returned, because a helper with a return value can't use the ASSERT macros.
        if (hints.size() != static_cast<size_t>(pair + 1)) {
            ADD_FAILURE() << "no hint for pair " << pair;
            return script;
        }
        const json& a = hints.back().at("a");
        const json& b = hints.back().at("b");
        // The newest hint names its two cells as [row, column]. Their taps become part of the
        // script, so the next probe starts from the board without this pair.
        script += HomeCellLines(frame + 2, {a[0], a[1], b[0], b[1]});
    }
    return script;
}

// Two launches share one folder: the first has to accept the statement, the second must find that
// choice stored and let the menu be used without it.
TEST(PairlineHome, TheLaunchOpensHomeWithThePrivacyStatementUntilItIsAccepted) {
    TempFolder folder;
    const GameScreenRun first = PlayLaunch(folder, kHomeAccept, 30);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.errors;
    EXPECT_EQ(HomeSceneNames(first), (std::vector<std::string>{"Empty", "Home"}));
    EXPECT_NE(first.run.errors.find("nextScene: Home"), std::string::npos) << "not via the loader";
    EXPECT_NE(first.run.errors.find("pricyyyyyyyyyyyyyyyyyy nulll"), std::string::npos);
    const std::vector<json> buttons = first.Named("buttons");
    // An assertion rather than an expectation, because the first two entries are indexed below.
    ASSERT_GE(buttons.size(), 2u);
    // Only the statement's two buttons until it closes, 0.1 s (6 ticks) after the press.
    EXPECT_EQ(buttons[0].at("items").size(), 2u);
    EXPECT_EQ(buttons[1].at("frame"), 11);
    EXPECT_GT(buttons[1].at("items").size(), 10u) << "the menu did not come back";
    EXPECT_EQ(HomeStoredInts(folder).at("PrivacyStatement"), 1);

    const GameScreenRun second = PlayLaunch(folder, HomeLine(5, "press HomeScene.rate"), 10);
    ASSERT_EQ(second.run.exitCode, 0) << second.run.errors;
    // The shorter text is also the beginning of the longer one, so both checks are needed: this
    // one rules out the first launch's message, and the next shows that the message was logged at
    // all.
    EXPECT_EQ(second.run.errors.find("pricyyyyyyyyyyyyyyyyyy nulll"), std::string::npos);
    EXPECT_NE(second.run.errors.find("pricyyyyyyyyyyyyyyyyyy"), std::string::npos);
}

// Joins three pairs, goes home through the pause popup and presses the same Time button again. The
// second game must show the board, score and counters that the first one left.
TEST(PairlineHome, NormalTimeFromHomeIsSavedOnTheWayHomeAndContinuedThere) {
    // The last tap falls on tick 124, so the third pair has 46 ticks to be removed before the
    // pause at 170.
    const std::string played =
        HomeWithHintedPairs(HomeAcceptThen({{15, "press HomeScene.OnDynamic"}}), 40, 3);
    const std::string script = played + HomeLine(170, "press GameScene.OnPauseClick") +
                               HomeLine(180, "press PausePopup.Home") +
                               HomeLine(220, "press HomeScene.OnDynamic");
    TempFolder folder;
    const GameScreenRun run = PlayLaunch(folder, script, 240);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(HomeSceneNames(run), (std::vector<std::string>{"Empty", "Home", "TimeModeScene",
                                                             "Home", "TimeModeScene"}));
    const std::vector<json> pairs = run.Named("pair");
    ASSERT_EQ(pairs.size(), 3u);
    const std::vector<json> boards = run.Named("board");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].at("board").size(), 7u) << "Normal";
    // A pair's traced board is the one after its removal, so the last pair gives the board that
    // the continued game has to lay out.
    EXPECT_EQ(boards[1].at("board"), pairs.back().at("board")) << "not the board left";
    EXPECT_EQ(boards[1].at("level"), 1);
    const std::string score = "Score: " + pairs.back().at("score").dump();
    bool scoreShownAgain = false;
    for (const json& label : run.Named("label")) {
        // Only labels from tick 220 on count, the tick in which the game is continued. The first
        // game could have shown the same text when it reached that score.
        scoreShownAgain =
            scoreShownAgain || (label.at("frame") >= 220 && label.at("text") == score);
    }
    EXPECT_TRUE(scoreShownAgain) << score;
    std::vector<json> counts = run.Named("counts");
    ASSERT_GE(counts.size(), 2u);
    json left, continued = counts.back();
    for (const json& line : counts) {
        // Once a line's frame reaches 170 the former value is kept, so `left` ends as the last
        // counters traced before the pause popup was opened.
        left = line.at("frame") < 170 ? line : left;
    }
    // The two lines come from different ticks, so the frame has to go before the rest can be
    // compared.
    for (json* line : {&left, &continued}) {
        line->erase("frame");
    }
    EXPECT_EQ(continued, left);
    EXPECT_EQ(left.at("search"), 2) << "three of the five hints were used";
    const json ints = HomeStoredInts(folder);
    EXPECT_EQ(ints.at("HAS_SAVE0"), 1);
    EXPECT_EQ(ints.at("SCORE0"), pairs.back().at("score"));
}

// Plays a Normal and then a Hard Time game in one run. Their keys differ only in the final digit,
// 0 for Normal and 1 for Hard, so starting the second must leave the first one's entries in place.
TEST(PairlineHome, HardTimeKeepsASaveOfItsOwn) {
    TempFolder folder;
    const GameScreenRun run = PlayLaunch(folder,
                                         HomeAcceptThen({{15, "press HomeScene.OnDynamic"},
                                                         {40, "press MapUI.OnHomeClick"},
                                                         {60, "press HomeScene.OnClassic"}}),
                                         80);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> boards = run.Named("board");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[1].at("board").size(), 10u) << "Hard";
    const json ints = HomeStoredInts(folder);
    EXPECT_EQ(ints.at("HAS_SAVE0"), 1);
    EXPECT_EQ(ints.at("HAS_SAVE1"), 1);
    EXPECT_EQ(ints.at("DIFFICULT_LEVER0"), 0);
    EXPECT_EQ(ints.at("DIFFICULT_LEVER1"), 1);
}

// One case of the table below: the mode to pick, the button that then starts it, and the scene and
// number of board rows to expect, 7 at Normal and 10 at Hard.
struct HomeModeCase {
    const char* mode;
    const char* difficulty;  // the button's operation
    const char* scene;
    size_t rows;
};

class PairlineHomeModes : public testing::TestWithParam<HomeModeCase> {};

TEST_P(PairlineHomeModes, AModePickedOnHomeStartsItsSceneAtTheChosenDifficulty) {
    const HomeModeCase pick = GetParam();
    TempFolder folder;
    // The mode is picked one tick before the difficulty button, since that button starts the game
    // in the mode chosen by then. Swapping the two would start the game before the pick.
    const GameScreenRun run =
        PlayLaunch(folder,
                   HomeAcceptThen({{15, std::string("press HomeScene.gameMode:") + pick.mode},
                                   {16, std::string("press HomeScene.") + pick.difficulty}}),
                   40);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_NE(run.run.errors.find(std::string("nextScene: ") + pick.scene), std::string::npos);
    const std::vector<json> boards = run.Named("board");
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].at("board").size(), pick.rows);
    EXPECT_FALSE(HomeStoredInts(folder).contains("HAS_SAVE0")) << "only the Time buttons mark it";
}

// The mode also becomes the end of each test's name. GoogleTest wants those unique and made of
// letters, digits and underscores, so a new case needs a mode that fits.
INSTANTIATE_TEST_SUITE_P(
    FourModes, PairlineHomeModes,
    testing::Values(HomeModeCase{"Leisure", "OnClickHardDifficulLevel", "LeisureModeScene", 10},
                    HomeModeCase{"Time", "OnClickNormalDifficulLevel", "TimeModeScene", 7},
                    HomeModeCase{"Challenge", "OnClickNormalDifficulLevel", "ChallengeModeScene",
                                 7},
                    HomeModeCase{"Survival", "OnClickHardDifficulLevel", "SurvivalModeScene", 10}),
    [](const auto& info) { return std::string(info.param.mode); });

// The second launch flips only the music. Had it started with both switches on instead of reading
// the stored 0, that one press would have stored 0 again, so a stored 1 shows the value was read
// back.
TEST(PairlineHome, TheSettingsSwitchesAreStoredAndReadBackAfterARestart) {
    TempFolder folder;
    // The switches are on the settings panel, so they are pressed 35 ticks after the button that
    // opens it, here and in the second run.
    const GameScreenRun first = PlayLaunch(folder,
                                           HomeAcceptThen({{15, "press HomeScene.OnSettingClick"},
                                                           {50, "press MusicButton.ToggleMusic"},
                                                           {52, "press SoundButton.ToggleSound"}}),
                                           60);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.errors;
    EXPECT_EQ(HomeStoredInts(folder).at("Music"), 0);
    EXPECT_EQ(HomeStoredInts(folder).at("Sound"), 0);

    // A switch flips the stored choice: music comes back on, sound stays off.
    const GameScreenRun second = PlayLaunch(folder,
                                            HomeLine(5, "press HomeScene.OnSettingClick") +
                                                HomeLine(40, "press MusicButton.ToggleMusic") +
                                                HomeLine(45, "press HomeScene.OnCloseDialogClick"),
                                            90);
    ASSERT_EQ(second.run.exitCode, 0) << second.run.errors;
    EXPECT_EQ(HomeStoredInts(folder).at("Music"), 1);
    EXPECT_EQ(HomeStoredInts(folder).at("Sound"), 0);
    // Closed 0.5 s (30 ticks) after the press: the menu's buttons are back.
    EXPECT_TRUE(second.Has("buttons", {{"frame", 75}})) << "the panel did not close";
}

TEST(PairlineHome, RateOpensTheStorePageAndShareCopiesItWithAToast) {
    TempFolder folder;
    const GameScreenRun run = PlayLaunch(
        folder, HomeAcceptThen({{15, "press HomeScene.rate"}, {20, "press HomeScene.ShareIntent"}}),
        30);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> urls = run.Named("url");
    // Exactly one, although both buttons are pressed: sharing must not open a page as well.
    ASSERT_EQ(urls.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // address and leaves the id after it unchecked.
    EXPECT_EQ(urls[0].at("address").get<std::string>().rfind(
                  "https://play.google.com/store/apps/details?id=", 0),
              0u);
    EXPECT_TRUE(run.Has("toast", {{"frame", 20}, {"text", "Link copied"}}));
}

// The settings panel is open when the key goes down, so this also pins that back quits from there
// instead of only closing the panel.
TEST(PairlineHome, TheBackKeyQuitsFromHomeWithThePreferencesWritten) {
    TempFolder folder;
    const GameScreenRun run = PlayLaunch(
        folder, HomeAcceptThen({{15, "press HomeScene.OnSettingClick"}, {30, "key back down"}}),
        300);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_EQ(run.Named("quit").size(), 1u);
    EXPECT_EQ(run.Named("quit").front().at("frame"), 30);
    // The run was given 300 ticks, so a last event at tick 30 shows that it ended early.
    EXPECT_EQ(run.events.back().at("frame"), 30) << "the run went on";
    EXPECT_EQ(HomeStoredInts(folder).at("PrivacyStatement"), 1);
}

// Play Normal continues a stored Time game two seconds from its end: its clock runs out near
// tick 140, as it would after the whole 135 s of a new game.
TEST(PairlineHome, AWholeRunFromLaunchToALostGameAndARestart) {
    // A copy, because StoredGameOf returns a reference to an object it makes once per scene, and
    // the edits below are for this test alone.
    json stored = StoredGameOf("TimeModeScene");
    // The mark that the home screen's Time buttons leave. With it set, OnDynamic is expected to
    // load the stored game rather than start a new one.
    stored["ints"]["HAS_SAVE0"] = 1;
    stored["ints"]["REMAIN_TIME0"] = 2;
    // No ads: the interstitial after the lost game would cover the lose popup.
    const std::vector<std::string> noAds = {"--ads", "off"};
    // The hint is looked up with the same options and stored preferences as the real run. Without
    // them the probe would play a new game, whose cells need not match the stored board.
    const std::string script =
        HomeWithHintedPairs(HomeAcceptThen({{15, "press HomeScene.OnDynamic"}}), 40, 1, noAds,
                            stored) +
        HomeLine(kHomeRestartAt, "press LosePopup.ResetGame");
    TempFolder folder;
    WriteStoredPrefs(folder, stored);
    const GameScreenRun run = PlayLaunch(folder, script, kHomeRestartAt + 20, noAds);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_TRUE(run.Has("state", {{"state", "LoadSavedGame"}})) << "the stored game was not played";
    EXPECT_EQ(run.Named("pair").size(), 1u);
    EXPECT_TRUE(run.Has("state", {{"state", "EndGame"}}));
    EXPECT_TRUE(run.Has("frame", {{"name", "LosePopup"}, {"action", "shown"}}));
    // The restart loads TimeModeScene a second time with no Home in between.
    EXPECT_EQ(HomeSceneNames(run),
              (std::vector<std::string>{"Empty", "Home", "TimeModeScene", "TimeModeScene"}));
    const std::vector<json> boards = run.Named("board");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_GT(boards[1].at("frame").get<int>(), kHomeRestartAt) << "no new game after the restart";
}

}  // namespace
