// The waiting routines, on the loop's game clock.
#include "framework/BaseUtilsRoutines.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;

// Runs the waiting routines on a real loop and advances its clock by hand, so no test waits in
// real time. A handle from Start tells whether the routine is still waiting after each tick.
class BaseUtilsRoutines : public ::testing::Test {
  protected:
    engine::RoutineHandle Start(engine::Routine routine) {
        return loop.GetWorld().Routines().Start(std::move(routine));
    }

    engine::GameLoop loop;
};

TEST_F(BaseUtilsRoutines, WaitForSecondsEndsOnceTheGameClockHasPassedTheWait) {
    const engine::RoutineHandle wait = Start(BaseUtils::WaitForSeconds(0.5));
    EXPECT_TRUE(wait.IsRunning());
    loop.Tick(0.0);  // a stopped clock holds it
    loop.Tick(0.25);
    EXPECT_TRUE(wait.IsRunning());
    // Two steps of 0.25 add up to exactly 0.5 in binary, so the wait ends as soon as the elapsed
    // time equals it.
    loop.Tick(0.25);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(BaseUtilsRoutines, AsyncPrintEndsAfterOneFrameWhateverTheTime) {
    const engine::RoutineHandle print = Start(BaseUtils::AsyncPrint("not shown"));
    EXPECT_TRUE(print.IsRunning());
    // A tick of no length is enough, because this routine waits for a frame and not for time.
    loop.Tick(0.0);
    EXPECT_FALSE(print.IsRunning());
}

}  // namespace
