// The popups' shows and closes, and the game's pause flag that follows them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "PopupRig.h"
#include "engine/render/Text.h"

namespace popups_test {
namespace {

class PopupPauseTest : public ::testing::Test {
  protected:
    bool Active(const MonoFrame* popup) const { return popup->Object().ActiveSelf(); }

    PopupRig rig;
    HUD1& hud = *rig.hud;
};

TEST_F(PopupPauseTest, TheHostRegistersItselfAndFindsItsPopupsBelowIt) {
    EXPECT_EQ(HUD1::Instance(), &hud);
    ASSERT_NE(hud.pausePopup, nullptr);
    ASSERT_NE(hud.yesNoPopup, nullptr);
    ASSERT_NE(hud.changeThemePopup, nullptr);
    ASSERT_NE(hud.losePopup, nullptr);
    EXPECT_EQ(hud.pausePopup->Object().Name(), "PausePopup");
    EXPECT_EQ(hud.losePopup->Object().Name(), "LosePopup");
    HUD1::_instance = nullptr;
    EXPECT_EQ(HUD1::Instance(), &hud);  // found again in the scene
}

// Which close resumes the game: the close buttons and answers do, the back key (the plain
// frame close) does not.
TEST_F(PopupPauseTest, ClosesClearThePauseFlagButTheBackKeyDoesNot) {
    hud.ShowPausePopup(false);
    EXPECT_TRUE(rig.Paused());
    EXPECT_FALSE(hud.pausePopup->lose);
    hud.pausePopup->Continue();
    EXPECT_FALSE(rig.Paused());
    rig.driver.RunFrames(1);
    EXPECT_FALSE(Active(hud.pausePopup));

    hud.ShowPausePopup(false);
    hud.pausePopup->Dismiss(true);  // what the back key does
    rig.driver.RunFrames(1);
    EXPECT_FALSE(Active(hud.pausePopup));
    EXPECT_TRUE(rig.Paused());

    hud.ShowYesNoPopup("Yes", "Ads not load", [] {}, {});
    hud.yesNoPopup->Dismiss(true);
    EXPECT_TRUE(static_cast<bool>(hud.yesNoPopup->actionYes));  // kept by the plain close
    hud.ShowYesNoPopup("Yes", "Ads not load", {}, {});
    hud.yesNoPopup->No();
    EXPECT_FALSE(rig.Paused());
}

TEST_F(PopupPauseTest, PauseDataThatIsNotABoolThrowsAfterTheShowAndThePause) {
    hud.pausePopup->lose = true;
    EXPECT_THROW(hud.Show(*hud.pausePopup, true, std::string("lose"), false, true),
                 std::bad_any_cast);
    EXPECT_EQ(hud.Current(), hud.pausePopup);
    EXPECT_TRUE(rig.Paused());
    EXPECT_TRUE(hud.pausePopup->lose);
}

TEST_F(PopupPauseTest, EachAnswerRunsItsOwnActionFirstThenClosesAndForgetsBoth) {
    engine::GameObject& labels = hud.yesNoPopup->Object().CreateChild("labels");
    hud.yesNoPopup->title = &labels.AddComponent<engine::Text>();
    hud.yesNoPopup->yesText = &labels.AddComponent<engine::Text>();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        std::vector<std::string> ran;
        hud.ShowYesNoPopup(
            "Watch now", "Watch a short video and get new item skin!",
            [&] { ran.push_back(rig.Paused() ? "yes while paused" : "yes"); },
            [&] { ran.push_back(rig.Paused() ? "no while paused" : "no"); });
        EXPECT_EQ(hud.yesNoPopup->title->GetText(), "Watch a short video and get new item skin!");
        EXPECT_EQ(hud.yesNoPopup->yesText->GetText(), "Watch now");
        yes ? hud.yesNoPopup->Yes() : hud.yesNoPopup->No();
        EXPECT_EQ(ran, std::vector<std::string>{yes ? "yes while paused" : "no while paused"});
        EXPECT_FALSE(rig.Paused());
        EXPECT_FALSE(hud.yesNoPopup->actionYes || hud.yesNoPopup->actionNo);
        EXPECT_EQ(hud.Current(), nullptr);
        rig.driver.RunFrames(1);
    }
}

// The yes/no popup over the chooser: pausing the chooser clears the flag, the yes/no show
// sets it; closing resumes the chooser (set) and then clears it, so the game runs under the
// chooser shown again.
TEST_F(PopupPauseTest, TheYesNoPopupOverTheChooserLeavesTheGameRunning) {
    hud.ShowChangeTheme();
    EXPECT_TRUE(rig.Paused());
    hud.ShowYesNoPopup("Yes", "Ads not load", {}, {});
    EXPECT_TRUE(rig.Paused());
    rig.driver.RunFrames(1);
    EXPECT_FALSE(Active(hud.changeThemePopup));
    hud.yesNoPopup->OnCloseButtonClicked();
    EXPECT_TRUE(Active(hud.changeThemePopup));
    EXPECT_EQ(hud.Current(), hud.changeThemePopup);
    EXPECT_FALSE(rig.Paused());
    hud.changeThemePopup->OnCloseButtonClicked();
    rig.driver.RunFrames(1);
    hud.ShowChangeTheme();
    EXPECT_TRUE(rig.Paused());
    hud.DismissAllFrames();
    EXPECT_FALSE(rig.Paused());
}

TEST_F(PopupPauseTest, TheLosePopupNeitherPausesNorResumes) {
    rig.manager->isPause = true;
    hud.ShowLosePopup();
    EXPECT_EQ(hud.Current(), hud.losePopup);
    hud.losePopup->OnCloseButtonClicked();
    EXPECT_TRUE(rig.Paused());
    EXPECT_EQ(hud.Current(), nullptr);
}

}  // namespace
}  // namespace popups_test
