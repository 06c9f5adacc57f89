// What the popups ask of the world outside them: scene loads, the store page, the share
// text on the clipboard with its toast, and the trace of the frames.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PopupRig.h"
#include "TempFolder.h"
#include "engine/render/Text.h"
#include "engine/trace/Trace.h"
#include "game/GameMode.h"
#include "popups/StorePage.h"
#include "popups/Toast.h"

namespace popups_test {
namespace {

// Presses the popups' buttons and checks what reaches the world around them: the scene that starts
// and its options, the opened address, the clipboard, the toast and the trace. PopupRig supplies
// the game scene and records each start, so the scene tests press, run ticks until something
// starts, then read the record. Tests with several cases take a new rig for each; the others use
// the one built with the fixture.
class PopupRequestTest : public ::testing::Test {
  protected:
    // Runs after the members are built, so the Application reset in PopupRig's constructor comes
    // before it and cannot undo it.
    PopupRequestTest() { engine::Application::SetPackageIdentifier("org.example.pairs"); }

    /// A rig of its own for each case of a table; only one loop may exist at a time.
    PopupRig& FreshRig() {
        // After this call `hud` still refers to the host of the destroyed rig, so a test that uses
        // a fresh rig must go through the returned one.
        table.reset();
        return table.emplace();
    }

    std::optional<PopupRig> table;
    PopupRig& rig = table.emplace();
    HUD1& hud = *rig.hud;
};

// Every restart is a Time game at the current difficulty, from any popup and any mode; the
// popup that asked is still shown (or closed, for ResetGame) until the scene changes.
TEST_F(PopupRequestTest, EveryRestartLoadsTheTimeModeAtTheCurrentDifficulty) {
    struct Case {
        const char* name;
        std::function<void(HUD1&)> request;
        bool popupStaysOpen;
    };
    const Case cases[] = {
        {"PausePopup.ResetGame",
         [](HUD1& h) { h.ShowPausePopup(false), h.pausePopup->ResetGame(); }, false},
        {"PausePopup.Continue after a loss",
         [](HUD1& h) { h.ShowPausePopup(true), h.pausePopup->Continue(); }, true},
        {"LosePopup.ResetGame", [](HUD1& h) { h.ShowLosePopup(), h.losePopup->ResetGame(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupRig& fresh = FreshRig();
        fresh.manager->isPause = false;
        c.request(*fresh.hud);
        // Checked before any further tick, as the scene change that follows replaces the host.
        EXPECT_EQ(fresh.hud->Current() != nullptr, c.popupStaysOpen);
        fresh.RunUntilStarted();
        // RunUntilStarted gives up after 10 ticks, so an empty record has to stop the case before
        // front() is used.
        ASSERT_EQ(fresh.starts.size(), 1u);
        const ScreenStart& start = fresh.starts.front();
        EXPECT_EQ(start.scene, "TimeModeScene");
        // PopupRig sets its manager to Hard, and the request has to carry that over.
        EXPECT_EQ(start.options.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
        EXPECT_EQ(start.options.Get<GameMode>("gameMode"), GameMode::Time);
        EXPECT_FALSE(start.options.Get<bool>("isSavedGame"));
        EXPECT_EQ(start.options.Get<std::string>("previousScene"), PopupRig::kGameScene);
    }
}

TEST_F(PopupRequestTest, HomeLoadsTheHomeScreenWithNoOptionsOfItsOwn) {
    for (const bool fromLosePopup : {false, true}) {
        SCOPED_TRACE(fromLosePopup ? "LosePopup.GoHome" : "PausePopup.Home");
        PopupRig& fresh = FreshRig();
        // The buttons are pressed without showing the popups first; going home does not depend on
        // their being open.
        fromLosePopup ? fresh.hud->losePopup->GoHome() : fresh.hud->pausePopup->Home();
        fresh.RunUntilStarted();
        ASSERT_EQ(fresh.starts.size(), 1u);
        EXPECT_EQ(fresh.starts.front().scene, "Home");
        EXPECT_EQ(fresh.starts.front().options.size(), 1u);  // only "previousScene"
    }
}

TEST_F(PopupRequestTest, RateOpensTheStorePageOfThisPackage) {
    StorePage::addressPrefix = "https://store.example.invalid/details?id=";
    hud.ShowPausePopup(false);
    hud.pausePopup->OnRate();
    EXPECT_EQ(
        engine::Application::OpenedUrls(),
        std::vector<std::string>{"https://store.example.invalid/details?id=org.example.pairs"});
    // The prefix is static and would carry over into later tests. EXPECT_EQ does not return on a
    // mismatch, so a failure above still reaches this line.
    StorePage::addressPrefix = "https://play.google.com/store/apps/details?id=";
}

TEST_F(PopupRequestTest, ShareCopiesTheStorePageAndToastsUntilItsTimeIsUp) {
    hud.ShowPausePopup(false);
    hud.pausePopup->OnShare();
    EXPECT_EQ(engine::Application::ClipboardTexts(),
              std::vector<std::string>{StorePage::Address()});
    hud.pausePopup->OnCloseButtonClicked();  // the toast outlives the popup
    rig.driver.RunFrames(1);
    ASSERT_NE(rig.world.FindComponent<Toast>(), nullptr);
    // PopupRig creates no Text, so the one found here is the toast's.
    EXPECT_EQ(rig.world.FindComponent<engine::Text>()->GetText(), "Link copied");
    rig.driver.RunFor(Toast::kSeconds * 0.5);
    EXPECT_NE(rig.world.FindComponent<Toast>(), nullptr);
    // Together with the half before, this makes one and a half times kSeconds, well past the end.
    rig.driver.RunFor(Toast::kSeconds);
    EXPECT_EQ(rig.world.FindComponent<Toast>(), nullptr);
}

TEST_F(PopupRequestTest, FramesThePauseFlagAndTheToastAreTraced) {
    TempFolder folder;
    std::string error;
    // Opened after the rig is built, so the events of its setup stay out of the list.
    ASSERT_TRUE(engine::Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    hud.ShowPausePopup(false);
    hud.ShowYesNoPopup("Yes", "Ads not load", {}, {});
    hud.yesNoPopup->Yes();
    hud.pausePopup->OnShare();
    engine::Trace::Close();
    std::vector<std::string> events;
    std::istringstream lines(folder.Read("trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        std::string text = event["event"];
        // Appends the fields in a fixed order, so a frame event with the name PausePopup and the
        // action shown becomes "frame PausePopup shown".
        for (const char* field : {"name", "action", "text"}) {
            if (event.contains(field)) {
                text += std::string(" ") + std::string(event[field]);
            }
        }
        if (event.contains("isPause")) {
            text += event["isPause"] ? " on" : " off";
        }
        events.push_back(text);
    }
    EXPECT_EQ(events, (std::vector<std::string>{
                          "pause on", "frame PausePopup shown", "frame PausePopup paused",
                          "frame YesNoPopup shown", "frame YesNoPopup dismissed",
                          "frame PausePopup resumed", "pause off", "toast Link copied"}));
}

}  // namespace
}  // namespace popups_test
