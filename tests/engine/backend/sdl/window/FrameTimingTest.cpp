/*
 * Checks how frame time is measured and how frames are held to a rate, without real waiting.
 * FrameTimer turns successive clock readings into durations with a cap, and FramePacer sleeps
 * until the next frame is due. The pacer runs on a fake clock that moves by exactly the time
 * slept, so the tests add work by raising now and then compare the sleeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFrameClock.h"
#include "engine/backend/sdl/window/FramePacer.h"
#include "engine/backend/sdl/window/FrameTimer.h"

namespace engine {
namespace {

TEST(FrameTimer, MeasuresEachFrameAndCapsStalls) {
    struct Case {
        std::string name;
        double now;
        double expected;
    };
    // Readings in order, each measured from the one before; the timer starts at 10.
    const Case cases[] = {
        {"a frame at 60 fps", 10.0 + 1.0 / 60.0, 1.0 / 60.0},
        {"exactly the cap", 10.0 + 1.0 / 60.0 + 0.1, 0.1},
        {"a stall of two seconds", 12.2, FrameTimer::kMaxFrameDuration},
        {"the frame after the stall is measured afresh", 12.21, 0.01},
        {"a clock that stands still", 12.21, 0.0},
    };
    FrameTimer timer(10.0);
    // One timer takes all the readings, so their order matters: 12.2 is a stall only because the
    // reading before it was about 10.117.
    for (const Case& c : cases) {
        EXPECT_NEAR(timer.Next(c.now), c.expected, 1e-9) << c.name;
    }
}

TEST(FrameTimer, RestartForgetsTheTimeAway) {
    FrameTimer timer(0.0);
    timer.Restart(30.0);
    EXPECT_NEAR(timer.Next(30.02), 0.02, 1e-9);
}

class FramePacerTest : public ::testing::Test {
  protected:
    test::FakeFrameClock clock;
    FramePacer pacer{clock};
};

TEST_F(FramePacerTest, SleepsOutTheRestOfEachFrame) {
    // At 50 frames a second a frame lasts 0.02, so work of 0.005 leaves 0.015 to sleep and work of
    // 0.012 leaves 0.008.
    clock.now += 0.005;  // the frame's work
    pacer.Wait(50);
    clock.now += 0.012;
    pacer.Wait(50);
    ASSERT_EQ(clock.sleeps.size(), 2u);
    EXPECT_NEAR(clock.sleeps[0], 0.015, 1e-9);
    EXPECT_NEAR(clock.sleeps[1], 0.008, 1e-9);
    EXPECT_NEAR(clock.now, 0.04, 1e-9);
}

TEST_F(FramePacerTest, AnOversleepIsMadeUpByTheNextFrame) {
    pacer.Wait(50);
    // The clock now stands at 0.023, but the second frame is still due at 0.04, so the next sleep
    // shrinks to 0.017.
    clock.now += 0.003;  // the sleep overran
    pacer.Wait(50);
    EXPECT_NEAR(clock.now, 0.04, 1e-9);
}

TEST_F(FramePacerTest, NoTargetMeansNoSleep) {
    for (int framesPerSecond : {0, -1}) {
        clock.now += 0.001;
        pacer.Wait(framesPerSecond);
    }
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(FramePacerTest, FallingFarBehindStartsAfreshInsteadOfRacing) {
    clock.now += 1.0;  // a long stall
    pacer.Wait(50);
    // Being a second late, the pacer gives up the missed frames and counts from 1.0. The next
    // frame is due at 1.02, hence 0.015 of sleep after 0.005 of work.
    EXPECT_TRUE(clock.sleeps.empty());
    clock.now += 0.005;
    pacer.Wait(50);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 0.015, 1e-9);
}

}  // namespace
}  // namespace engine
