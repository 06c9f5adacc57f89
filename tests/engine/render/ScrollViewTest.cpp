// Scrolling a tall list: the normalised position, clamping, dragging and the wheel.
#include "engine/render/ScrollView.h"

#include <gtest/gtest.h>

#include "UiRig.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Pointer and wheel events travel from the input through the loop to the scroll view, and the
// tests read the result from the content's position.
class ScrollViewTest : public ::testing::Test, protected test::UiRig {
  protected:
    ScrollViewTest() { loop.SetInput(&input); }

    /// How far the content is lifted above its top position, in reference pixels.
    float Offset() const { return content.AnchoredPosition().y; }
    // Runs a frame after each event, so a press, a move and a release arrive in separate ticks as
    // in a real gesture.
    void Push(PointerAction action, float x, float y) {
        input.Push(PointerEvent{action, {x, y}, PointerDevice::Mouse, 0});
        driver.RunFrames(1);
    }

    Input input;
    // A 200-pixel viewport at the top of the canvas (screen y 0..400) onto 600 pixels.
    RectTransform& viewport = AddElement("viewport", {0.5f, 1.0f}, {400.0f, 200.0f});
    // Anchored to the top of the viewport, so an offset of 0 shows the start of the list. The
    // content can be lifted by at most 600 - 200 = 400.
    RectTransform& content = AddElement(viewport.Object(), "list", {0.5f, 1.0f}, {400.0f, 600.0f});
    ScrollView& scroll = viewport.Object().AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, NormalisedPositionIsClampedAndOneIsTheTop) {
    struct Case {
        float set;
        float position;
        float offset;
    };
    // The offset is (1 - position) x 400, so 0.25 gives 300. Values outside 0 to 1 are clamped
    // before they are stored, which the position read back shows.
    const Case cases[] = {{1.0f, 1.0f, 0.0f},
                          {0.0f, 0.0f, 400.0f},
                          {0.25f, 0.25f, 300.0f},
                          {-1.0f, 0.0f, 400.0f},
                          {2.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        scroll.SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), c.position) << c.set;
        EXPECT_FLOAT_EQ(Offset(), c.offset) << c.set;
    }
}

TEST_F(ScrollViewTest, ContentThatFitsStaysAtTheTop) {
    // Content of 100 in a viewport of 200 leaves nothing to scroll. The position then reads 1, the
    // top, even though 0 was asked for, and no division by the zero height may show through.
    content.SetSizeDelta({400.0f, 100.0f});
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(scroll.ScrollableHeight(), 0.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViewTest, TheContentFollowsADragUntilItsEnd) {
    // Screen pixels are two reference pixels: a 100 px drag up lifts the content by 50.
    Push(PointerAction::Down, 400.0f, 300.0f);
    Push(PointerAction::Move, 400.0f, 200.0f);
    EXPECT_FLOAT_EQ(Offset(), 50.0f);
    // A drag of 2300 pixels would lift the content by 1150, far beyond the limit of 400. It also
    // shows that a drag goes on after the pointer has left the viewport and the screen.
    Push(PointerAction::Move, 400.0f, -2000.0f);
    EXPECT_FLOAT_EQ(Offset(), 400.0f) << "clamped at the bottom";
    Push(PointerAction::Up, 400.0f, -2000.0f);
    // If the drag were still going on, this move down would bring the content back.
    Push(PointerAction::Move, 400.0f, 300.0f);
    EXPECT_FLOAT_EQ(Offset(), 400.0f) << "released: no longer dragged";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointerOnly) {
    // The wheel event carries only its steps, so the pointer's place comes from the last move. At
    // y = 500 it is outside the viewport, which ends at 400.
    Push(PointerAction::Move, 400.0f, 500.0f);  // below the viewport
    input.Push(WheelEvent{-1.0f});
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    Push(PointerAction::Move, 400.0f, 300.0f);
    input.Push(WheelEvent{-1.0f});
    input.Push(WheelEvent{-1.0f});  // two steps in one tick add up
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(), 2.0f * scroll.ScrollSensitivity());
    // A frame without new wheel events must not apply the old steps again.
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(Offset(), 2.0f * scroll.ScrollSensitivity()) << "the steps last one tick";
}

TEST_F(ScrollViewTest, APressOutsideTheViewportDoesNotDrag) {
    Push(PointerAction::Down, 400.0f, 500.0f);
    // The move enters the viewport with the button held. Where the press began decides whether
    // there is a drag, not where the pointer goes later.
    Push(PointerAction::Move, 400.0f, 100.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViewTest, TheWheelScrollsBySensitivityStepsUnlessDisabled) {
    // Negative steps go down the list. Two steps give 80, so one step is worth 40 reference
    // pixels.
    scroll.Scroll(-2.0f);
    EXPECT_FLOAT_EQ(Offset(), 80.0f);
    // Five steps up would be 200 and lead to -120, which is clamped to 0.
    scroll.Scroll(5.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f) << "clamped at the top";
    // From here on even a direct call to Scroll has no effect.
    scroll.SetEnabled(false);
    scroll.Scroll(-2.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollViewTest, ADisabledViewIgnoresDrags) {
    scroll.SetEnabled(false);
    Push(PointerAction::Down, 400.0f, 300.0f);
    // On an enabled view, these 200 pixels would lift the content by 100.
    Push(PointerAction::Move, 400.0f, 100.0f);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

}  // namespace
}  // namespace engine
