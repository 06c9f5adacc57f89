// The ad test screen run headless: its buttons, its result text and its two ready marks.
#include "scenes/AdTestScene.h"

#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "ads/RewardedVideoAd.h"
#include "ads/Test.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "scenes/SceneCatalog.h"

namespace {

// Plays the ad test screen through its buttons and checks the result text, the log and the colours
// of the two ready marks. Open picks how the ad network behaves, loads the scene and waits for the
// first ads; tests then tap elements by name, move time on and look again. Where an answer from
// the network is awaited, Settle lets it arrive and a further tick lets the screen show it.
constexpr const char* kCompleteLine =
    "Rewarded complete ------------------------------------------------------";
constexpr const char* kFailLine =
    "Rewarded fail ---------------------------------------------------------";

class AdTestSceneTest : public AdsFixture {
  protected:
    /// Opens the screen in `mode` and lets the first loads arrive.
    ::Test& Open(AdNetworkMode mode = AdNetworkMode::Sim) {
        network.SetMode(mode);
        SceneCatalog::RegisterAll(world);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(world.LoadScene(AdTestScene::kName));
        Settle();
        driver.RunFrames(1);
        // The leading :: picks the screen's class; inside a fixture plain Test would name
        // GoogleTest's base class.
        return *world.FindComponent<::Test>();
    }

    void TapNamed(const char* name) {
        engine::GameObject* element = world.Find(name);
        // A failed ASSERT leaves this helper only, so the calling test goes on without the tap.
        ASSERT_NE(element, nullptr) << name;
        Tap(*element);
    }

    std::string CountdownText() const {
        return world.Find("countdown")->GetComponent<engine::Text>()->GetText();
    }

    engine::World& world = loop.GetWorld();
};

struct MarkCase {
    AdNetworkMode mode;
    engine::Color marks;
};

// Adds only the parameter interface, since AdTestSceneTest already brings the test base that
// TestWithParam would bring a second time.
class AdTestMarksTest : public AdTestSceneTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(AdTestMarksTest, AreRedOnlyWhileTheirAdsAreLoaded) {
    const ::Test& screen = Open(GetParam().mode);

    EXPECT_EQ(screen.r->GetColor(), GetParam().marks);
    EXPECT_EQ(screen.i->GetColor(), GetParam().marks);
    EXPECT_EQ(screen.text->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, AdTestMarksTest,
                         ::testing::Values(MarkCase{AdNetworkMode::Sim, engine::Color::Red()},
                                           MarkCase{AdNetworkMode::Fail, engine::Color::White()},
                                           MarkCase{AdNetworkMode::Off, engine::Color::White()}));

TEST_F(AdTestSceneTest, AWholeVideoWatchedThenClosedSaysRewardedComplete) {
    const ::Test& screen = Open();
    TapNamed("Rewarded");
    EXPECT_EQ(CountdownText(), "Reward in 5 s");
    driver.RunFor(RewardedVideoAd::kLength);
    EXPECT_EQ(CountdownText(), "Reward earned - close the video");
    TapNamed("close");
    Settle();
    driver.RunFrames(1);

    EXPECT_EQ(world.Find("Rewarded video ad"), nullptr);
    EXPECT_EQ(screen.text->GetText(), "Rewarded complete");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, kCompleteLine));
    EXPECT_EQ(screen.r->GetColor(), engine::Color::Red());  // the next video has loaded
}

TEST_F(AdTestSceneTest, AVideoClosedEarlySaysNothing) {
    const ::Test& screen = Open();
    TapNamed("Rewarded");
    // Half the length leaves the reward unearned, and closing then counts neither as complete nor
    // as a failure: the text stays empty.
    driver.RunFor(RewardedVideoAd::kLength / 2);
    TapNamed("close");
    Settle();
    driver.RunFrames(2);

    EXPECT_EQ(screen.text->GetText(), "");
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "Rewarded complete"));
}

TEST_F(AdTestSceneTest, NoVideoToShowSaysRewardedFail) {
    const ::Test& screen = Open(AdNetworkMode::Fail);
    TapNamed("Rewarded");

    // The failure text is there right after the tap; the log line is looked for only after Settle.
    EXPECT_EQ(screen.text->GetText(), "Rewarded fail");
    Settle();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, kFailLine));
}

TEST_F(AdTestSceneTest, TheInterstitialCoversTheScreenUntilClosedAndThenLoadsAgain) {
    const ::Test& screen = Open();
    TapNamed("Interstitial");
    EXPECT_NE(world.Find("Interstitial ad"), nullptr);
    // The mark goes white as soon as the ad is on show, not when it is closed.
    EXPECT_EQ(screen.i->GetColor(), engine::Color::White());

    TapNamed("close");
    Settle();
    driver.RunFrames(1);
    EXPECT_EQ(world.Find("Interstitial ad"), nullptr);
    EXPECT_EQ(screen.i->GetColor(), engine::Color::Red());
}

TEST_F(AdTestSceneTest, TheBannerButtonPutsTheStripAtTheBottom) {
    Open();
    TapNamed("Banner");
    Settle();
    driver.RunFrames(1);

    const engine::GameObject* strip = world.Find("strip");
    ASSERT_NE(strip, nullptr);
    const engine::ScreenRect rect = strip->GetComponent<engine::RectTransform>()->GetScreenRect();
    // Screen y grows downwards, so the strip's lower edge is y plus height and must meet the
    // screen's height.
    EXPECT_FLOAT_EQ(rect.y + rect.height, engine::Screen::Height());
    EXPECT_FLOAT_EQ(rect.width, engine::Screen::Width());
}

}  // namespace
