// The keys on the board view: the cursor, and Confirm as a tap through the same input step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BoardViewRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"

namespace view_test {
namespace {

class MapUICursorTest : public ::testing::Test {
  protected:
    // Pushes the press and the release before a single frame, so each call is one complete key
    // stroke handled in one tick. Consecutive calls are therefore seen in order, one per frame.
    void Press(engine::Key key) {
        rig.input.Push(engine::KeyEvent{key, engine::KeyAction::Down});
        rig.input.Push(engine::KeyEvent{key, engine::KeyAction::Up});
        rig.driver.RunFrames(1);
    }
    // Filters the trace anew on each call, so it includes taps made since the last one.
    std::vector<nlohmann::json> Selected() const { return rig.Events("select"); }

    BoardViewRig rig;
};

TEST_F(MapUICursorTest, ConfirmTapsTheCursorsCellOnlyWhenATapWould) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 2}, 3}, {{2, 2}, 5}, {{3, 2}, 5}}));
    Press(engine::Key::Confirm);
    EXPECT_TRUE(Selected().empty()) << "the first key only shows the cursor";

    // Both keys are handled while paused and must leave nothing behind; the next Confirm still
    // selects (1, 1), which shows that Right did not move the cursor.
    rig.manager->isPause = true;
    Press(engine::Key::Confirm);
    Press(engine::Key::Right);
    EXPECT_TRUE(Selected().empty()) << "paused: no tap, and the cursor stays";
    rig.manager->isPause = false;

    // Selects (1, 1), moves one column to the right and selects (1, 2), which joins the two 3s.
    Press(engine::Key::Confirm);
    Press(engine::Key::Right);
    Press(engine::Key::Confirm);
    ASSERT_EQ(Selected().size(), 2u);
    EXPECT_EQ(Selected()[0].at("cell"), nlohmann::json::array({1, 1}));
    EXPECT_EQ(Selected()[1].at("cell"), nlohmann::json::array({1, 2}));
    EXPECT_EQ(rig.Events("pair").size(), 1u) << "the twins joined as by two taps";

    // No time is run after the pair is joined, so these two keys arrive while the removal is still
    // under way.
    Press(engine::Key::Up);
    Press(engine::Key::Confirm);  // during the removal
    EXPECT_EQ(Selected().size(), 2u) << "outside EnterLevel Confirm taps nothing";
}

TEST_F(MapUICursorTest, TheOutlineFollowsTheCursorAndTheMouseHidesIt) {
    rig.StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{4, 4}, 3}}));
    Press(engine::Key::Up);  // shows it on (1, 1)
    // The first key only brought the cursor up, so this is the first real move: from (1, 1) to (1,
    // 2).
    Press(engine::Key::Right);
    ASSERT_NE(rig.view->cursorOutline, nullptr);
    EXPECT_TRUE(rig.view->cursorOutline->Object().ActiveSelf());
    const engine::Vector3 centre = rig.view->cellsPos[1][2];
    float sumX = 0.0f;
    float sumY = 0.0f;
    const std::vector<engine::Vec2>& corners = rig.view->cursorOutline->Points();
    ASSERT_EQ(corners.size(), 5u) << "a closed rectangle";
    // Leaves out the last point, which repeats the first to close the rectangle. The mean of the
    // four distinct corners is the centre; counting one corner twice would pull it aside.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        sumX += corners[i].x;
        sumY += corners[i].y;
    }
    EXPECT_FLOAT_EQ(sumX / 4.0f, centre.x);
    EXPECT_FLOAT_EQ(sumY / 4.0f, centre.y);

    rig.input.Push(engine::PointerEvent{engine::PointerAction::Move, {5.0f, 5.0f}});
    rig.driver.RunFrames(1);
    EXPECT_FALSE(rig.view->cursorOutline->Object().ActiveSelf()) << "a mouse move hides it";
    const std::vector<nlohmann::json> traced = rig.Events("cursor");
    // Three changes are traced: shown on (1, 1), moved to (1, 2), and hidden by the mouse.
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced.back().at("shown"), false);
}

}  // namespace
}  // namespace view_test
