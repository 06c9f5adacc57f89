// The back key closes the top frame when it is released, as the host's per-tick step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FrameRig.h"

namespace frames_test {
namespace {

void PressBack(FrameRig& rig, engine::KeyAction action) {
    rig.input.Push(engine::KeyEvent{engine::Key::Back, action});
    rig.driver.RunFrames(1);
}

bool Logged(const FrameRig& rig, const std::string& line) {
    return std::find(rig.log.begin(), rig.log.end(), line) != rig.log.end();
}

TEST(BackKey, ClosesTheTopFrameOnReleaseNotOnPress) {
    FrameRig rig;
    rig.hud->Show(rig.Frame('A'), true, {}, false, false);
    rig.hud->Show(rig.Frame('B'), true, {}, false, true);

    PressBack(rig, engine::KeyAction::Down);
    EXPECT_EQ(rig.States(), "A:Paused B:Shown C:Hidden");

    PressBack(rig, engine::KeyAction::Up);
    EXPECT_EQ(rig.States(), "A:Shown B:Hidden C:Hidden");
    EXPECT_TRUE(Logged(rig, "B.Dismiss"));
    // The close button's own handling is skipped.
    EXPECT_FALSE(Logged(rig, "B.Close"));
    // OnUpdate runs after the back key in the same tick, so it already sees one frame.
    ASSERT_FALSE(rig.hud->stackSizeAtUpdate.empty());
    EXPECT_EQ(rig.hud->stackSizeAtUpdate.back(), 1u);
}

TEST(BackKey, ClosesOneFramePerRelease) {
    FrameRig rig;
    rig.hud->Show(rig.Frame('A'), true, {}, false, false);
    rig.hud->Show(rig.Frame('B'), true, {}, false, true);
    PressBack(rig, engine::KeyAction::Down);
    PressBack(rig, engine::KeyAction::Up);
    PressBack(rig, engine::KeyAction::Down);
    PressBack(rig, engine::KeyAction::Up);
    EXPECT_EQ(rig.States(), "A:Hidden B:Hidden C:Hidden");
    EXPECT_EQ(rig.Overlay(), "off");
}

TEST(BackKey, LeavesANonDismissableFrameAndAnEmptyStackAlone) {
    FrameRig rig;
    PressBack(rig, engine::KeyAction::Down);
    PressBack(rig, engine::KeyAction::Up);
    EXPECT_TRUE(rig.log.empty());

    rig.Frame('A').SetDismissable(false);
    rig.hud->Show(rig.Frame('A'), true, {}, false, false);
    PressBack(rig, engine::KeyAction::Down);
    PressBack(rig, engine::KeyAction::Up);
    EXPECT_EQ(rig.States(), "A:Shown B:Hidden C:Hidden");
    EXPECT_EQ(rig.hud->stackSizeAtUpdate.size(), 4u);
}

}  // namespace
}  // namespace frames_test
