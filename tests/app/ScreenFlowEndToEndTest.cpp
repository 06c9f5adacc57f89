// The game screens through the built binary: losing, restarting, the back key, continuing a
// stored game, the Survival shop around its prices and a window that changes size.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

// A stored Challenge game with two of its 240 s left: continued, its clock runs out on tick
// 126 (60 ticks a second), as it would at the end of a whole game's time.
constexpr int kChallengeSecondsLeft = 2;
constexpr int kChallengeLost = 200;

/// Stores the Challenge game in `folder` with kChallengeSecondsLeft on its clock.
void FlowStoreNearlyLostChallenge(const TempFolder& folder) {
    json prefs = StoredGameOf("ChallengeModeScene");
    prefs["ints"]["REMAIN_TIME0"] = kChallengeSecondsLeft;
    // Stored, losing must leave nothing to resume.
    prefs["ints"]["HAS_SAVE0"] = 1;
    WriteStoredPrefs(folder, prefs);
}

/// Whether the button list that changed on `frame` holds `name`.
bool FlowListsButtonAt(const GameScreenRun& run, int frame, const std::string& name) {
    for (const json& line : run.Named("buttons")) {
        if (line.at("frame") != frame) {
            continue;
        }
        for (const json& item : line.at("items")) {
            if (item.at("name") == name) {
                return true;
            }
        }
    }
    return false;
}

/// Whether the game is paused after the events of frames up to `frame`.
bool FlowPausedAfter(const GameScreenRun& run, int frame) {
    bool paused = false;
    for (const json& line : run.Named("pause")) {
        if (line.at("frame") <= frame) {
            paused = line.at("isPause");
        }
    }
    return paused;
}

TEST(PairlineScreenFlow, ChallengeTimeRunningOutShowsTheLosePopupAndForgetsTheSave) {
    TempFolder folder;
    FlowStoreNearlyLostChallenge(folder);
    const GameScreenRun run =
        PlayScreen(folder, "", kChallengeLost, {"--scene", "ChallengeModeScene", "--continue"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_TRUE(run.Has("state", {{"state", "LoadSavedGame"}}))
        << "the stored game was not continued";
    const int lost = run.FrameOf("state", {{"state", "EndGame"}});
    ASSERT_GT(lost, 0) << "the clock never ran out";
    EXPECT_EQ(run.FrameOf("frame", {{"name", "LosePopup"}, {"action", "shown"}}), lost);
    // The interstitial comes first, on the same tick.
    const int interstitial = run.IndexOf("ad", {{"type", "Interstitial"}, {"action", "show"}});
    ASSERT_GE(interstitial, 0) << "no interstitial was shown";
    EXPECT_EQ(run.events[interstitial].at("frame"), lost);
    EXPECT_LT(interstitial, run.IndexOf("frame", {{"name", "LosePopup"}, {"action", "shown"}}));
    EXPECT_TRUE(run.Has("label", {{"name", "countdownText"}, {"text", "00:00"}}));
    const json prefs = json::parse(folder.Read("data/prefs.json"));
    EXPECT_EQ(prefs.at("ints").at("HAS_SAVE0"), 0);
}

struct RestartCase {
    const char* name;
    const char* scene;
    /// Opens the popup and presses its restart button.
    const char* script;
    int frames;
    /// Whether the run continues the Challenge game stored kChallengeSecondsLeft from its end.
    bool nearlyLost;
};

class PairlineRestart : public testing::TestWithParam<RestartCase> {};

// Whatever mode was played, a new game is always a Time game.
TEST_P(PairlineRestart, RestartingFromAPopupLoadsTheTimeMode) {
    const RestartCase restart = GetParam();
    TempFolder folder;
    std::vector<std::string> extra = {"--scene", restart.scene};
    if (restart.nearlyLost) {
        FlowStoreNearlyLostChallenge(folder);
        extra.push_back("--continue");
    }
    const GameScreenRun run = PlayScreen(folder, restart.script, restart.frames, extra);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> scenes = run.Named("scene");
    ASSERT_GE(scenes.size(), 3u) << "no scene followed " << restart.scene;
    EXPECT_EQ(scenes[1].at("name"), restart.scene);
    EXPECT_EQ(scenes.back().at("name"), "TimeModeScene");
    EXPECT_NE(run.run.errors.find("nextScene: TimeModeScene"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(LoseAndPausePopups, PairlineRestart,
                         testing::Values(RestartCase{"FromTheLosePopup", "ChallengeModeScene",
                                                     "frame 160 press InterstitialAd.Close\n"
                                                     "frame 170 press LosePopup.ResetGame\n",
                                                     kChallengeLost, true},
                                         RestartCase{"FromThePausePopup", "LeisureModeScene",
                                                     "frame 10 press GameScene.OnPauseClick\n"
                                                     "frame 20 press PausePopup.ResetGame\n",
                                                     60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back key going down opens the screen's pause dialog, even under a popup; coming up it
// closes the top popup. A popup closed so leaves the game paused, and the dialog that opened
// beneath it is what the player resumes with.
TEST(PairlineScreenFlow, TheBackKeyClosesTheTopPopupOnReleaseNotOnPress) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder,
                                         "frame 10 press GameScene.OnPauseClick\n"
                                         "frame 20 key back down\n"
                                         "frame 30 key back up\n"
                                         "frame 40 press GameScene.OnResumeClick\n",
                                         50);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(run.FrameOf("frame", {{"name", "PausePopup"}, {"action", "shown"}}), 10);
    EXPECT_EQ(run.FrameOf("frame", {{"name", "PausePopup"}, {"action", "dismissed"}}), 30);
    // Opened under the popup as the key went down, in reach once the popup went.
    EXPECT_TRUE(FlowListsButtonAt(run, 30, "GameScene.OnResumeClick"));
    EXPECT_TRUE(FlowPausedAfter(run, 39));
    EXPECT_FALSE(FlowPausedAfter(run, 40));
}

// Without a popup the press alone opens the pause dialog; the release does nothing more.
TEST(PairlineScreenFlow, TheBackKeyOpensThePauseDialogOnPress) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder,
                                         "frame 20 key back down\n"
                                         "frame 30 key back up\n",
                                         40);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(run.FrameOf("pause", {{"isPause", true}}), 20);
    EXPECT_TRUE(FlowPausedAfter(run, 40));
    EXPECT_TRUE(FlowListsButtonAt(run, 20, "GameScene.OnResumeClick"));
    EXPECT_FALSE(run.Has("frame", {{"action", "dismissed"}}));
}

/// Continues the stored Survival game with `score`, playing `script`; the store at the end is
/// in `folder`/data/prefs.json.
GameScreenRun FlowContinueSurvival(const TempFolder& folder, int score, const std::string& script) {
    json prefs = StoredGameOf("SurvivalModeScene");
    prefs["ints"]["SCORE0"] = score;
    WriteStoredPrefs(folder, prefs);
    return PlayScreen(folder, script, 60, {"--scene", "SurvivalModeScene", "--continue"});
}

std::vector<json> FlowScoreLabels(const GameScreenRun& run) {
    std::vector<json> scores;
    for (const json& label : run.Named("label")) {
        if (label.at("name") == "ScoreText") {
            scores.push_back(label);
        }
    }
    return scores;
}

int FlowStoredInt(const TempFolder& folder, const std::string& key) {
    return json::parse(folder.Read("data/prefs.json")).at("ints").at(key);
}

TEST(PairlineScreenFlow, ContinueRestoresTheStoredGameOrStartsANewOneWithoutIt) {
    TempFolder restored;
    const GameScreenRun run = FlowContinueSurvival(restored, 4200, "");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    ASSERT_TRUE(run.Has("state", {{"state", "LoadSavedGame"}}));
    EXPECT_FALSE(run.Has("state", {{"state", "StartGame"}}));
    EXPECT_TRUE(run.Has("label", {{"name", "ScoreText"}, {"text", "Score: 4200"}}));
    EXPECT_EQ(run.Named("board").at(0).at("board").size(), 7u);

    TempFolder empty;
    const GameScreenRun fresh = PlayScreen(
        empty, "", 10, {"--scene", "SurvivalModeScene", "--continue", "--difficulty", "hard"});
    ASSERT_EQ(fresh.run.exitCode, 0) << fresh.run.errors;
    EXPECT_LT(fresh.IndexOf("state", {{"state", "LoadSavedGame"}}),
              fresh.IndexOf("state", {{"state", "StartGame"}}));
    EXPECT_EQ(fresh.Named("board").at(0).at("board").size(), 10u);
}

struct FlowSurvivalOffer {
    const char* name;
    const char* dialog;
    const char* button;
    int price;
    /// What the offer adds to the hint and shuffle counts and to the time left, in seconds.
    int search, shuffe, seconds;
};

constexpr FlowSurvivalOffer kFlowSurvivalOffers[] = {
    {"OneHint", "buyHintDialog", "OnClickBuyHint:1", 1500, 1, 0, 0},
    {"FiveHints", "buyHintDialog", "OnClickBuyHint:5", 5000, 5, 0, 0},
    {"FiveSeconds", "buyTimeDialog", "OnClickBuyTime:5", 3500, 0, 0, 5},
    {"ThirtySeconds", "buyTimeDialog", "OnClickBuyTime:30", 5000, 0, 0, 30},
    {"OneShuffle", "buyShuffleDialog", "OnClickBuyShuffle:1", 2500, 0, 1, 0},
    {"ThreeShuffles", "buyShuffleDialog", "OnClickBuyShuffle:3", 6000, 0, 3, 0},
};

void PrintTo(const FlowSurvivalOffer& offer, std::ostream* out) {
    *out << offer.name;
}

/// An offer and how the score stands to its price: -1 below, 0 at, 1 above.
class PairlineSurvivalOffer : public testing::TestWithParam<std::tuple<FlowSurvivalOffer, int>> {};

// An offer pays when the score reaches its price, deducts the price and shows the new score;
// one point short it pays nothing and takes nothing.
TEST_P(PairlineSurvivalOffer, PaysAndDeductsFromItsThresholdOn) {
    const auto [offer, side] = GetParam();
    const int score = offer.price + side;
    const std::string owner = "SurvivalModeScene.";
    const std::string open =
        "frame 10 press " + owner + "OnClickBuyDialog:" + offer.dialog + ":open\n";
    TempFolder bought;
    const GameScreenRun run =
        FlowContinueSurvival(bought, score, open + "frame 40 press " + owner + offer.button + "\n");
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    // The same run without the purchase, for the time left at the end.
    TempFolder browsed;
    ASSERT_EQ(FlowContinueSurvival(browsed, score, open).run.exitCode, 0);

    const bool paid = side >= 0;
    const int left = paid ? score - offer.price : score;
    EXPECT_EQ(FlowStoredInt(bought, "SCORE0"), left);
    const std::vector<json> scores = FlowScoreLabels(run);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().at("text"), "Score: " + std::to_string(left));
    EXPECT_EQ(scores.back().at("frame") == 40, paid) << "the score label was not refreshed";
    EXPECT_EQ(FlowStoredInt(bought, "SEARCH_NUM0"),
              FlowStoredInt(browsed, "SEARCH_NUM0") + (paid ? offer.search : 0));
    EXPECT_EQ(FlowStoredInt(bought, "SHUFFE_NUM0"),
              FlowStoredInt(browsed, "SHUFFE_NUM0") + (paid ? offer.shuffe : 0));
    EXPECT_EQ(FlowStoredInt(bought, "REMAIN_TIME0"),
              FlowStoredInt(browsed, "REMAIN_TIME0") + (paid ? offer.seconds : 0));
}

INSTANTIATE_TEST_SUITE_P(PriceTable, PairlineSurvivalOffer,
                         testing::Combine(testing::ValuesIn(kFlowSurvivalOffers),
                                          testing::Values(-1, 0, 1)),
                         [](const auto& info) {
                             const int side = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + (side < 0 ? "Below"
                                                                                 : side == 0
                                                                                     ? "At"
                                                                                     : "Above");
                         });

struct FlowWindowSize {
    const char* name;
    int width, height;
};

void PrintTo(const FlowWindowSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

class PairlineResize : public testing::TestWithParam<FlowWindowSize> {};

/// The board the run traced on `frame`, or null.
const json* FlowBoardAt(const std::vector<json>& boards, int frame) {
    for (const json& board : boards) {
        if (board.at("frame") == frame) {
            return &board;
        }
    }
    return nullptr;
}

// A resized window shows the same 16:9 board as large as it fits, in the middle (letterboxed
// or pillarboxed); the board traces where its cells now are, and taps by cell and by pixel
// land on those cards.
TEST_P(PairlineResize, TheBoardIsTracedAgainAndTapsFindTheRightCards) {
    const FlowWindowSize size = GetParam();
    const std::string resize =
        "frame 20 resize " + std::to_string(size.width) + " " + std::to_string(size.height) + "\n";
    TempFolder first;
    const GameScreenRun laidOut = PlayScreen(first, resize, 25);
    ASSERT_EQ(laidOut.run.exitCode, 0) << laidOut.run.errors;
    const std::vector<json> boards = laidOut.Named("board");
    ASSERT_FALSE(boards.empty());
    const json* resized = FlowBoardAt(boards, 20);
    ASSERT_NE(resized, nullptr) << "the board was not traced again";
    // The whole 1280 x 720 picture fits: the smaller of the two ratios scales it.
    const double scale = std::min(size.width / 1280.0, size.height / 720.0);
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(resized->at("step")[axis].get<double>(),
                    boards[0].at("step")[axis].get<double>() * scale, 0.01);
    }
    // Where the first cell sits from the middle of the screen scales the same way.
    const json& cell0 = resized->at("cell0");
    const json& firstCell0 = boards[0].at("cell0");
    EXPECT_NEAR(cell0[0].get<double>() - size.width / 2.0,
                (firstCell0[0].get<double>() - 640.0) * scale, 0.01);
    EXPECT_NEAR(cell0[1].get<double>() - size.height / 2.0,
                (firstCell0[1].get<double>() - 360.0) * scale, 0.01);

    const double x = cell0[0].get<double>() + 6 * resized->at("step")[0].get<double>();
    const double y = cell0[1].get<double>() + 4 * resized->at("step")[1].get<double>();
    const std::string tap = std::to_string(x) + " " + std::to_string(y) + "\n";
    TempFolder second;
    const GameScreenRun played = PlayScreen(
        second, resize + "frame 30 cell 2 3\nframe 40 down " + tap + "frame 40 up " + tap, 45);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
    const std::vector<json> selected = played.Named("select");
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].at("cell"), json::array({2, 3}));
    EXPECT_EQ(selected[1].at("cell"), json::array({4, 6}));
}

INSTANTIATE_TEST_SUITE_P(Windows, PairlineResize,
                         testing::Values(FlowWindowSize{"Larger", 1920, 1080},
                                         FlowWindowSize{"Smaller", 960, 540},
                                         FlowWindowSize{"Wider", 1600, 720},
                                         FlowWindowSize{"Narrower", 960, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
