// The outline drawn around the focused button.
#include "engine/render/FocusFrame.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// One frame runs with the button focused and one after the button has gone, and the edges are read
// back from the world after each. The expected rectangles are in screen pixels like the button, so
// the half-scale canvas must not change the outline's thickness on the screen.
TEST(FocusFrame, ItsEdgesSurroundTheFocusedButtonAndHideWithTheFocus) {
    test::UiRig rig;  // an 800 x 600 screen, its canvas at half scale
    Input input;
    rig.loop.SetInput(&input);
    FocusFrame& frame = FocusFrame::Create(rig.world);
    const ScreenRect button{100, 50, 200, 80};
    input.Targets().SetButtons({{"Popup.Ok", button}});
    // The key is only queued here. It needs the button already among the targets and takes effect
    // in the frame run next.
    input.Push(KeyEvent{Key::FocusNext, KeyAction::Down});
    rig.driver.RunFrames(1);

    std::vector<ScreenRect> edges;
    for (const Image* image : rig.world.FindComponents<Image>()) {
        edges.push_back(image->Object().GetComponent<RectTransform>()->GetScreenRect());
    }
    // A fatal check, as the lines below index four edges. Their order is left, right, bottom, top:
    // y grows downwards, so the bottom edge starts at 50 + 80 = 130.
    ASSERT_EQ(edges.size(), 4u) << "drawn while focused";
    const float t = FocusFrame::kThickness;
    test::ExpectRect(edges[0], {button.x - t, button.y - t, t, button.height + 2 * t});
    test::ExpectRect(edges[1], {button.x + button.width, button.y - t, t, button.height + 2 * t});
    test::ExpectRect(edges[2], {button.x - t, button.y + button.height, button.width + 2 * t, t});
    test::ExpectRect(edges[3], {button.x - t, button.y - t, button.width + 2 * t, t});

    input.Targets().SetButtons({});  // the popup closed
    rig.driver.RunFrames(1);
    // The hidden edges are no longer found by the search, although the object that owns them is
    // still active.
    EXPECT_TRUE(rig.world.FindComponents<Image>().empty());
    EXPECT_TRUE(frame.Object().ActiveSelf()) << "the frame itself stays, for the next focus";
}

}  // namespace
}  // namespace engine
