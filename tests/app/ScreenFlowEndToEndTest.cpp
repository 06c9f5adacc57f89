// Moving between screens through the built binary: losing, restarting and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

// Challenge at Normal gives 240 s; at 60 ticks a second the clock runs out near tick 14400.
constexpr int kChallengeLost = 14500;

/// The frame of the first event of that kind with those fields, or -1.
int FlowFrameOf(const GameScreenRun& run, const std::string& event, const json& fields) {
    for (const json& line : run.Named(event)) {
        bool matches = true;
        for (const auto& [key, value] : fields.items()) {
            matches = matches && line.value(key, json()) == value;
        }
        if (matches) {
            return line.at("frame");
        }
    }
    return -1;
}

TEST(PairlineScreenFlow, ChallengeTimeRunningOutShowsTheLosePopupAndForgetsTheSave) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    // A game stored earlier: losing must leave nothing to resume.
    folder.Write("data/prefs.json", R"({"floats": {}, "ints": {"HAS_SAVE0": 1}, "strings": {}})");
    const GameScreenRun run =
        PlayScreen(folder, "", kChallengeLost, {"--scene", "ChallengeModeScene"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const int lost = FlowFrameOf(run, "state", {{"state", "EndGame"}});
    ASSERT_GT(lost, 0) << "the clock never ran out";
    EXPECT_EQ(FlowFrameOf(run, "frame", {{"name", "LosePopup"}, {"action", "shown"}}), lost);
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
};

class PairlineRestart : public testing::TestWithParam<RestartCase> {};

// Whatever mode was played, a new game is always a Time game.
TEST_P(PairlineRestart, RestartingFromAPopupLoadsTheTimeMode) {
    const RestartCase restart = GetParam();
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder, restart.script, restart.frames, {"--scene", restart.scene});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> scenes = run.Named("scene");
    ASSERT_GE(scenes.size(), 3u) << "no scene followed " << restart.scene;
    EXPECT_EQ(scenes[1].at("name"), restart.scene);
    EXPECT_EQ(scenes.back().at("name"), "TimeModeScene");
    EXPECT_NE(run.run.errors.find("nextScene: TimeModeScene"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(LoseAndPausePopups, PairlineRestart,
                         testing::Values(RestartCase{"FromTheLosePopup", "ChallengeModeScene",
                                                     // The interstitial's close button first.
                                                     "frame 14440 down 1081 35\n"
                                                     "frame 14440 up 1081 35\n"
                                                     "frame 14450 press LosePopup.ResetGame\n",
                                                     kChallengeLost},
                                         RestartCase{"FromThePausePopup", "LeisureModeScene",
                                                     "frame 10 press GameScene.OnPauseClick\n"
                                                     "frame 20 press PausePopup.ResetGame\n",
                                                     60}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a popup open the back key belongs to the popups: it closes the top one as the key
// comes up, not as it goes down.
TEST(PairlineScreenFlow, TheBackKeyClosesTheTopPopupOnReleaseNotOnPress) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder,
                                         "frame 10 press GameScene.OnPauseClick\n"
                                         "frame 20 key back down\n"
                                         "frame 30 key back up\n",
                                         40);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_EQ(FlowFrameOf(run, "frame", {{"name", "PausePopup"}, {"action", "shown"}}), 10);
    EXPECT_EQ(FlowFrameOf(run, "frame", {{"name", "PausePopup"}, {"action", "dismissed"}}), 30);
}

}  // namespace
