// The layers below the popups reach them through the screen's host: the board view's lose
// dialog and the theme chooser's host interface.
#include <gtest/gtest.h>

#include "PopupRig.h"
#include "chooser/IPopupHost.h"
#include "view/MapUI.h"

namespace popups_test {
namespace {

class PopupHostTest : public ::testing::Test {
  protected:
    PopupRig rig;
    HUD1& hud = *rig.hud;
};

TEST_F(PopupHostTest, TheBoardViewsLoseDialogOpensTheLosePopup) {
    MapUI& view = rig.world.CreateObject("MapUI").AddComponent<MapUI>();
    view.ShowLoseDialog();
    EXPECT_EQ(hud.Current(), hud.losePopup);
}

TEST_F(PopupHostTest, TheChoosersHostInterfaceOpensAndClosesThePopups) {
    IPopupHost& host = hud;
    bool answered = false;
    host.ShowYesNoPopup("Yes", "Ads not load", [&] { answered = true; }, {});
    ASSERT_EQ(hud.Current(), hud.yesNoPopup);
    host.DismissAllFrames();
    EXPECT_EQ(hud.Current(), nullptr);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace popups_test
