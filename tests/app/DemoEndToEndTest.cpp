// The demo through the built binary: it starts from the home screen, by its button or after a
// minute without input, plays pairs through the board's input, and any press of the player's
// brings the home screen back with the stored data as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

/// The frame the first scene of that name was loaded on.
std::optional<int> DemoSceneFrame(const GameScreenRun& run, const std::string& name,
                                  int after = 0) {
    for (const json& scene : run.Named("scene")) {
        if (scene.at("name") == name && scene.at("frame") > after) {
            return scene.at("frame").get<int>();
        }
    }
    return std::nullopt;
}

/// A saved Leisure game, its statement accepted and a best score: all the demo must leave be.
json DemoStoredPrefs() {
    json prefs = StoredGameOf("LeisureModeScene");
    prefs["ints"]["PrivacyStatement"] = 1;
    // Below the demo's score: it would be beaten, were the demo's game the player's.
    prefs["ints"]["LeisureNormal"] = 100;
    return prefs;
}

/// Ticks of a demo run, long enough for the home screen to be back and to quit.
constexpr int kDemoRunFrames = 520;
/// When the player presses during the demo, after the bot has played a few pairs.
constexpr int kDemoPressAt = 420;

struct DemoReturnCase {
    const char* input;
    std::string lines;
};

class DemoReturn : public testing::TestWithParam<DemoReturnCase> {};

TEST_P(DemoReturn, TheDemoPlaysThroughTheBoardAndAPressBringsHomeBackWithTheStoreUnchanged) {
    const json stored = DemoStoredPrefs();
    TempFolder control;
    WriteStoredPrefs(control, stored);
    const GameScreenRun untouched = PlayLaunch(control, "", kDemoRunFrames);
    ASSERT_EQ(untouched.run.exitCode, 0) << untouched.run.errors;

    TempFolder folder;
    WriteStoredPrefs(folder, stored);
    const GameScreenRun run = PlayLaunch(
        folder, "frame 10 press HomeScene.WatchDemo\n" + GetParam().lines, kDemoRunFrames);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;

    const std::optional<int> demo = DemoSceneFrame(run, "LeisureDemo");
    ASSERT_TRUE(demo);
    // The bot's taps go through the board view: each card selected, then the pair.
    const std::vector<json> pairs = run.Named("pair");
    ASSERT_GE(pairs.size(), 3u);
    for (const json& pair : pairs) {
        EXPECT_TRUE(run.Has("select", {{"frame", pair.at("frame")}, {"cell", pair.at("b")}}));
        EXPECT_LT(pair.at("frame").get<int>(), kDemoPressAt);
    }
    // At a pace to follow: more than a second apart.
    for (size_t i = 1; i < pairs.size(); ++i) {
        EXPECT_GT(pairs[i].at("frame").get<int>() - pairs[i - 1].at("frame").get<int>(), 60);
    }
    const std::optional<int> home = DemoSceneFrame(run, "Home", *demo);
    ASSERT_TRUE(home) << "no way back home";
    EXPECT_GT(*home, kDemoPressAt);
    EXPECT_LT(*home, kDemoPressAt + 10);
    EXPECT_EQ(json::parse(folder.Read("data/prefs.json")),
              json::parse(control.Read("data/prefs.json")));
}

INSTANTIATE_TEST_SUITE_P(
    PairlineDemo, DemoReturn,
    testing::Values(DemoReturnCase{"Click", "frame 420 down 20 20\nframe 421 up 20 20\n"},
                    DemoReturnCase{"BackKey", "frame 420 back\n"},
                    DemoReturnCase{"PauseButton", "frame 420 press GameScene.OnPauseClick\n"}),
    [](const auto& info) { return std::string(info.param.input); });

// A minute at 60 ticks a second, counted again from the last input, and only once the
// statement is answered.
TEST(PairlineDemo, AMinuteWithoutInputOnTheHomeScreenStartsTheDemo) {
    constexpr int kMinute = 3600;
    struct Case {
        const char* what;
        bool accepted;
        std::string script;
        int frames;
        std::optional<int> earliest;  // none: no demo at all
    };
    const Case cases[] = {
        {"idle", true, "", kMinute + 40, kMinute},
        {"a mouse move", true, "frame 1000 move 5 5\n", 1000 + kMinute + 40, 1000 + kMinute},
        {"the statement up", false, "", kMinute + 40, std::nullopt},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteStoredPrefs(folder, {{"ints", {{"PrivacyStatement", c.accepted ? 1 : 0}}}});
        const GameScreenRun run = PlayLaunch(folder, c.script, c.frames);
        ASSERT_EQ(run.run.exitCode, 0) << c.what << ": " << run.run.errors;
        const std::optional<int> demo = DemoSceneFrame(run, "LeisureDemo");
        if (!c.earliest) {
            EXPECT_FALSE(demo) << c.what;
            continue;
        }
        ASSERT_TRUE(demo) << c.what;
        EXPECT_GT(*demo, *c.earliest) << c.what;
        EXPECT_LT(*demo, *c.earliest + 20) << c.what;
    }
}

}  // namespace
