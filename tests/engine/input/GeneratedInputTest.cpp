// Events the game makes itself: they act as the player's would, yet are not the player's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "InputRig.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"

namespace engine {
namespace {

using test::Finger;
using test::InputRig;
using test::Mouse;

// Checks that events the game generates work like the player's own but neither count as player
// presses nor get recorded. Both kinds are queued and take effect in the next tick, after which
// the tests read the state of Input. A player's press counts for one tick, whatever the device and
// even if the game's pointer ignores it, as with a right click or a second finger.
TEST(GeneratedInput, PressesOnlyThePlayersCountAsPlayerPresses) {
    struct Case {
        const char* what;
        InputEvent event;
        bool generated;
        bool playerPressed;
    };
    const Case cases[] = {
        {"a mouse press", Mouse(PointerAction::Down, 3, 4), false, true},
        {"a right click", Mouse(PointerAction::Down, 3, 4, 2), false, true},
        {"a second finger", Finger(PointerAction::Down, 9), false, true},
        {"a key", KeyEvent{Key::Fullscreen, KeyAction::Down}, false, true},
        {"a scripted tap", ButtonTap{"Play"}, false, true},
        {"a mouse move", Mouse(PointerAction::Move, 3, 4), false, false},
        {"a release", Mouse(PointerAction::Up, 3, 4), false, false},
        {"a generated press", Mouse(PointerAction::Down, 3, 4), true, false},
        {"a generated key", KeyEvent{Key::Back, KeyAction::Down}, true, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that the finger held down below does not carry over.
        InputRig rig;
        rig.input.Targets().SetButtons({{"Play", ScreenRect{0, 0, 10, 10}}});
        // A finger already down makes the second one a finger the game ignores.
        rig.input.Push(Finger(PointerAction::Down, 1));
        // This press is the player's too, so it gets its own tick and cannot be mistaken for the
        // event under test.
        rig.driver.RunFrames(1);
        if (c.generated) {
            rig.input.PushGenerated(c.event);
        } else {
            rig.input.Push(c.event);
        }
        rig.driver.RunFrames(1);
        EXPECT_EQ(Input::PlayerPressed(), c.playerPressed) << c.what;
        // Nothing new is pushed, so the answer must fall back to false by itself.
        rig.driver.RunFrames(1);
        EXPECT_FALSE(Input::PlayerPressed()) << c.what << ", a tick later";
    }
}

TEST(GeneratedInput, TakesEffectButIsNotRecorded) {
    InputRig rig;
    std::ostringstream out;
    InputRecorder recorder(out);
    rig.input.SetRecorder(&recorder);
    rig.input.PushGenerated(Mouse(PointerAction::Down, 5, 6));
    EXPECT_EQ(rig.PointerAfterTick(), "DH");
    rig.input.Push(Mouse(PointerAction::Up, 5, 6));
    EXPECT_EQ(rig.PointerAfterTick(), "U");
    rig.input.SetRecorder(nullptr);
    // The release alone is written. The generated press at the same point took effect a tick
    // earlier but left no line.
    EXPECT_EQ(out.str(), "frame " + std::to_string(Time::FrameCount()) + " up 5 6\n");
}

}  // namespace
}  // namespace engine
