// When the snapshot's flags are set: per tick, quick taps, second presses, keys, frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputRig.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using test::InputRig;
using test::Mouse;

// Pushes raw pointer and key events into an Input and checks in which tick the flags for them turn
// on and off. Events wait in the Input until a tick polls it, and the static queries then describe
// that tick until the next one. The recurring rule is that a press which follows a release of the
// same key or pointer in one tick is held back, together with what was queued behind it. Push
// order and the number of ticks run between pushes therefore decide every expected value.
KeyEvent Back(KeyAction action) {
    return KeyEvent{Key::Back, action};
}

// Inheriting the rig lets tests use its loop, input and driver by name. A new fixture is built for
// each test, so tick counts start afresh.
class InputTimingTest : public ::testing::Test, protected InputRig {};

TEST_F(InputTimingTest, FlagsLastOnlyTheTickThatTookTheEvent) {
    input.Push(Mouse(PointerAction::Down, 10, 20));
    EXPECT_EQ(PointerAfterTick(), "DH");
    EXPECT_EQ(PointerAfterTick(), "H");
    input.Push(Mouse(PointerAction::Up, 30, 40));
    EXPECT_EQ(PointerAfterTick(), "U");
    EXPECT_EQ(PointerAfterTick(), "");
}

// The release is already queued when the flags are read, yet they still tell of the last tick:
// only a poll changes them.
TEST_F(InputTimingTest, EventsPushedBetweenTicksWaitForTheNextPoll) {
    input.Push(Mouse(PointerAction::Down));
    driver.RunFrames(1);
    input.Push(Mouse(PointerAction::Up));
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(PointerAfterTick(), "U");
}

// The press position stays where the pointer went down, while the current position runs on through
// the move to the release point.
TEST_F(InputTimingTest, QuickTapWithinOneTickShowsDownAndUp) {
    input.Push(Mouse(PointerAction::Down, 10, 20));
    input.Push(Mouse(PointerAction::Move, 12, 21));
    input.Push(Mouse(PointerAction::Up, 14, 22));
    EXPECT_EQ(PointerAfterTick(), "DU");
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{10, 20}));
    EXPECT_EQ(Input::PointerPosition(), (ScreenPoint{14, 22}));
    EXPECT_EQ(PointerAfterTick(), "");
}

TEST(InputTiming, PressAfterThisTicksReleaseWaitsForTheNextTick) {
    struct Case {
        const char* name;
        // Starts the case with the pointer already down, so its first action can be a release that
        // counts.
        bool heldBefore;
        std::vector<PointerAction> actions;  // pushed together before one tick
        std::vector<std::string> ticks;      // the flags of each tick that follows
    };
    const Case cases[] = {
        {"double tap",
         false,
         {PointerAction::Down, PointerAction::Up, PointerAction::Down, PointerAction::Up},
         {"DU", "DU", ""}},
        {"release then press", true, {PointerAction::Up, PointerAction::Down}, {"U", "DH", "H"}},
        {"tap then press",
         false,
         {PointerAction::Down, PointerAction::Up, PointerAction::Down},
         {"DU", "DH", "H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        if (c.heldBefore) {
            rig.input.Push(Mouse(PointerAction::Down));
            // The press needs a tick of its own. Queued together with the actions, it would share
            // a tick with the release and "release then press" would begin with "DU" instead of
            // "U".
            rig.driver.RunFrames(1);
        }
        for (PointerAction action : c.actions) {
            rig.input.Push(Mouse(action));
        }
        for (const std::string& expected : c.ticks) {
            EXPECT_EQ(rig.PointerAfterTick(), expected);
        }
    }
}

// A waiting press blocks the queue rather than being overtaken. The first tick stops before the
// down at 2, 2, so neither the back key nor the move to 3, 3 may show; the second tick takes all
// three.
TEST_F(InputTimingTest, EventsBehindAWaitingPressWaitWithIt) {
    input.Push(Mouse(PointerAction::Down, 1, 1));
    input.Push(Mouse(PointerAction::Up, 1, 1));
    input.Push(Mouse(PointerAction::Down, 2, 2));
    input.Push(Back(KeyAction::Down));
    input.Push(Mouse(PointerAction::Move, 3, 3));
    driver.RunFrames(1);
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_EQ(Input::PointerPosition(), (ScreenPoint{1, 1}));
    driver.RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerDownPosition(), (ScreenPoint{2, 2}));
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_EQ(Input::PointerPosition(), (ScreenPoint{3, 3}));
}

TEST_F(InputTimingTest, BackKeyPressReleaseAndTapFollowTheSameRules) {
    input.Push(Back(KeyAction::Down));
    input.Push(Back(KeyAction::Down));  // a repeat
    driver.RunFrames(1);
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(Input::BackKeyUp());
    input.Push(Back(KeyAction::Down));
    driver.RunFrames(1);
    EXPECT_FALSE(Input::BackKeyDown()) << "a repeat while held is no new press";
    EXPECT_TRUE(Input::KeyHeld(Key::Back));
    // The key is held here, so this release is taken at once, while the press after it waits for
    // the next tick and keeps its own release behind it.
    input.Push(Back(KeyAction::Up));
    input.Push(Back(KeyAction::Down));
    input.Push(Back(KeyAction::Up));
    driver.RunFrames(1);
    EXPECT_TRUE(Input::BackKeyUp());
    EXPECT_FALSE(Input::BackKeyDown());
    driver.RunFrames(1);
    EXPECT_TRUE(Input::BackKeyDown() && Input::BackKeyUp()) << "the second press, a tap";
    EXPECT_FALSE(Input::KeyDown(Key::Fullscreen));
}

// A stray release must set no up flag, or code waiting for the end of a press would react to one
// that never began.
TEST_F(InputTimingTest, ReleaseOfWhatIsNotHeldIsIgnored) {
    input.Push(Back(KeyAction::Up));
    input.Push(Mouse(PointerAction::Up, 7, 7));
    driver.RunFrames(1);
    EXPECT_FALSE(Input::BackKeyUp());
    EXPECT_FALSE(Input::PointerUp());
}

// The key event is queued first but due in tick 3, so it must not hold up the press that is due at
// once.
TEST_F(InputTimingTest, EventPushedForAFrameArrivesInThatTick) {
    input.PushAt(3, Back(KeyAction::Down));
    input.Push(Mouse(PointerAction::Down));  // pushed later, due earlier: goes first
    std::vector<uint64_t> backDownTicks;
    std::vector<uint64_t> pointerDownTicks;
    for (int i = 0; i < 5; ++i) {
        driver.RunFrames(1);
        if (Input::BackKeyDown()) {
            backDownTicks.push_back(Time::FrameCount());
        }
        if (Input::PointerDown()) {
            pointerDownTicks.push_back(Time::FrameCount());
        }
    }
    // Comparing whole lists also proves that each flag was on in one tick only, not merely that it
    // appeared.
    EXPECT_EQ(backDownTicks, std::vector<uint64_t>{3});
    EXPECT_EQ(pointerDownTicks, std::vector<uint64_t>{1});
}

// After four ticks frame 2 has passed; the event is taken late, in tick 5, rather than dropped.
TEST_F(InputTimingTest, EventForAPastFrameArrivesAtTheNextPoll) {
    driver.RunFrames(4);
    input.PushAt(2, Back(KeyAction::Down));
    driver.RunFrames(1);
    EXPECT_TRUE(Input::BackKeyDown());
}

TEST(InputQueries, OnceTheInputIsGoneEverythingIsOff) {
    {
        InputRig rig;
        rig.input.Push(Mouse(PointerAction::Down, 5, 5));
        rig.input.Push(Back(KeyAction::Down));
        // Makes sure the pointer is down when the rig goes out of scope, so the false answers
        // below come from the missing Input and not from an idle one.
        ASSERT_EQ(rig.PointerAfterTick(), "DH");
    }
    // The queries are static and may be called with no Input alive; they then answer false, and
    // the position falls back to a default point.
    ASSERT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::PointerDown() || Input::PointerUp() || Input::PointerHeld());
    EXPECT_FALSE(Input::BackKeyDown() || Input::BackKeyUp() || Input::KeyHeld(Key::Back));
    EXPECT_EQ(Input::PointerPosition(), (ScreenPoint{}));
}

}  // namespace
}  // namespace engine
