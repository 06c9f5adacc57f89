// Which mouse button and which finger count as the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputRig.h"

namespace engine {
namespace {

using test::Finger;
using test::InputRig;
using test::Mouse;
using enum PointerAction;

// Feeds mixed mouse and finger events to a fresh Input for each case and checks which of them move
// the flags or the position. One source holds the pointer from its press to its release, and
// events from others leave it alone meanwhile. The first table runs one event per tick to follow
// the flags; the second puts its events into a single tick and reads the final position.
TEST(PrimaryPointer, OnlyButtonZeroOrTheFirstFingerIsThePointer) {
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;  // one per tick
        std::vector<std::string> ticks;    // the flags after each ("D", "U", "H")
    };
    // In the row on taking over, finger 1 lifts while finger 2 is still down, so finger 3 does not
    // become the pointer either. Only finger 4, which goes down once all the others have lifted,
    // gives "DH" again.
    const Case cases[] = {
        {"other mouse buttons", {Mouse(Down, 0, 0, 1), Mouse(Up, 0, 0, 1)}, {"", ""}},
        {"button zero",
         {Mouse(Down), Mouse(Down, 0, 0, 2), Mouse(Up, 0, 0, 2), Mouse(Up)},
         {"DH", "H", "H", "U"}},
        {"second finger while the first is down",
         {Finger(Down, 1), Finger(Down, 2), Finger(Up, 2), Finger(Up, 1)},
         {"DH", "H", "H", "U"}},
        {"a finger that went down meanwhile never takes over",
         {Finger(Down, 1), Finger(Down, 2), Finger(Up, 1), Finger(Down, 3), Finger(Up, 2),
          Finger(Up, 3), Finger(Down, 4)},
         {"DH", "H", "U", "", "", "", "DH"}},
        {"a finger lifting that never went down", {Finger(Up, 9), Finger(Down, 1)}, {"", "DH"}},
        {"mouse while a finger holds the pointer",
         {Finger(Down, 1), Mouse(Down), Mouse(Up), Finger(Up, 1)},
         {"DH", "H", "H", "U"}},
        {"finger while the mouse holds the pointer",
         {Mouse(Down), Finger(Down, 1), Mouse(Up), Finger(Up, 1), Finger(Down, 2)},
         {"DH", "H", "U", "", "DH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop below indexes the ticks by event, so a row of unequal lengths must stop here.
        ASSERT_EQ(c.events.size(), c.ticks.size());
        InputRig rig;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            rig.input.Push(c.events[i]);
            EXPECT_EQ(rig.PointerAfterTick(), c.ticks[i]) << "after event " << i;
        }
    }
}

TEST(PrimaryPointer, PositionFollowsOnlyThePointer) {
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;  // all in one tick
        ScreenPoint expected;
    };
    // A release moves the position before the pointer is let go: finger 1 lifts at 2, 2 and its
    // later move to 3, 3 no longer counts. A press of another mouse button does not even move it,
    // so the position stays at 0, 0.
    const Case cases[] = {
        {"the mouse hovering", {Mouse(Move, 3, 4)}, {3, 4}},
        {"the finger holding it", {Finger(Down, 1, 1, 1), Finger(Move, 1, 5, 6)}, {5, 6}},
        {"another finger moving",
         {Finger(Down, 1, 1, 1), Finger(Down, 2, 8, 8), Finger(Move, 2, 9, 9)},
         {1, 1}},
        {"the mouse while a finger holds it", {Finger(Down, 1, 1, 1), Mouse(Move, 7, 7)}, {1, 1}},
        {"a lifted finger",
         {Finger(Down, 1, 1, 1), Finger(Up, 1, 2, 2), Finger(Move, 1, 3, 3)},
         {2, 2}},
        {"another mouse button", {Mouse(Down, 6, 6, 1)}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        for (const PointerEvent& event : c.events) {
            rig.input.Push(event);
        }
        rig.driver.RunFrames(1);
        EXPECT_EQ(Input::PointerPosition(), c.expected);
    }
}

}  // namespace
}  // namespace engine
