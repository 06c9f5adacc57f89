// A frame's scroll views while it is shown, and the refusal of a frame already shown.
#include <gtest/gtest.h>

#include "FrameRig.h"
#include "engine/log/Log.h"
#include "engine/render/ScrollView.h"

namespace frames_test {
namespace {

/// A 100 x 50 viewport onto a 200-pixel list, on its own child of `parent`.
engine::ScrollView& AddScrollList(engine::GameObject& parent, const char* name) {
    auto& viewport = parent.CreateChild(name);
    viewport.AddComponent<engine::RectTransform>().SetSizeDelta({100.0f, 50.0f});
    auto& list = viewport.CreateChild("list").AddComponent<engine::RectTransform>();
    list.SetAnchor({0.5f, 1.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetSizeDelta({100.0f, 200.0f});
    return viewport.AddComponent<engine::ScrollView>();
}

class FrameScrollTest : public ::testing::Test, protected FrameRig {
  protected:
    FrameScrollTest() {
        // The list in the inactive group must stay as it is whatever the frame does.
        hidden.SetEnabled(false);
        hidden.SetVerticalNormalizedPosition(0.0f);
        hiddenGroup.SetActive(false);
    }
    void ExpectHiddenListUntouched() {
        EXPECT_FALSE(hidden.Enabled());
        EXPECT_FLOAT_EQ(hidden.VerticalNormalizedPosition(), 0.0f);
    }

    engine::ScrollView& scroll = AddScrollList(Frame('A').Object(), "list view");
    engine::GameObject& hiddenGroup = Frame('A').Object().CreateChild("hidden group");
    engine::ScrollView& hidden = AddScrollList(hiddenGroup, "hidden list");
};

TEST_F(FrameScrollTest, AShownFrameHasItsActiveScrollsEnabled) {
    scroll.SetEnabled(false);
    scroll.SetVerticalNormalizedPosition(0.0f);
    hud->Show(Frame('A'), true, {}, false, false);
    EXPECT_TRUE(scroll.Enabled());
    // It was hidden when the show began, so nothing scrolled it back to the top.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    ExpectHiddenListUntouched();
}

TEST_F(FrameScrollTest, AFrameAlreadyOnTheStackIsRefusedAfterItsScrollsAreStoppedAndReset) {
    hud->Show(Frame('A'), true, {}, false, false);
    hud->Show(Frame('B'), true, {}, false, false);
    scroll.SetVerticalNormalizedPosition(0.0f);
    log.clear();

    engine::LogCapture errors;
    hud->Show(Frame('A'), true, {}, false, true);
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "Frame already shown"));
    EXPECT_EQ(States(), "A:Covered B:Shown C:Hidden");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    ExpectHiddenListUntouched();
}

TEST_F(FrameScrollTest, ATopOnlyFrameRefusesOthersWithoutALogLine) {
    Frame('B').SetIsTopFrame(true);
    hud->Show(Frame('B'), true, {}, false, false);
    Frame('A').Object().SetActive(true);  // an active frame is still stopped and reset
    scroll.SetVerticalNormalizedPosition(0.0f);

    engine::LogCapture lines;
    hud->Show(Frame('A'), true, {}, false, true);
    EXPECT_TRUE(lines.Entries().empty());
    EXPECT_EQ(hud->GetFrames().size(), 1u);
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace frames_test
