// Timing and lifetime of routines on a scheduler driven tick by tick.
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A sixtieth of a second has no exact binary form, so sums of steps and waits carry rounding error
// that the timing tests expose.
constexpr double kStep = 1.0 / 60.0;

// Drives a scheduler as the loop does: clock, routine step, end of frame.
class Ticker {
  public:
    explicit Ticker(RoutineScheduler& scheduler) : scheduler(scheduler) {}
    // The optional log gets its "eof" entry between the routine step and the end of frame.
    // Whatever is logged before "eof 2" but after "eof 1" therefore ran in the end-of-frame step
    // of tick 1 or in the routine step of tick 2.
    void Tick(std::vector<std::string>* log = nullptr) {
        // Counting up first makes the first tick number 1; a routine started before any tick is
        // marked with 0.
        ++tick;
        scheduler.BeginTick(tick, tick * kStep);
        scheduler.Step();
        if (log) {
            log->push_back("eof " + std::to_string(tick));
        }
        scheduler.EndOfFrame();
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Tick();
        }
    }
    uint64_t Now() const { return tick; }

  private:
    RoutineScheduler& scheduler;
    uint64_t tick = 0;
};

// The tick in which each mark was reached.
struct Marks {
    const Ticker* ticker;
    std::vector<uint64_t> ticks;
    void Mark() { ticks.push_back(ticker->Now()); }
};

// The members build on each other: the ticker refers to the scheduler and the marks point to the
// ticker, so their order must stay.
class RoutineTest : public ::testing::Test {
  protected:
    // Declared before the scheduler: frames still suspended at the end write to them.
    int live = 0;
    int steps = 0;
    RoutineScheduler scheduler;
    Ticker ticker{scheduler};
    Marks marks{&ticker, {}};
};

// Marks twice, at its start and after the wait, so the second entry gives the tick of resumption.
// Like the other routines here it takes its arguments by reference, and what they refer to must
// outlive the suspended frame.
Routine WaitSecondsThenMark(Marks& marks, double seconds) {
    marks.Mark();
    co_await WaitForSeconds{seconds};
    marks.Mark();
}

// No tick follows the start, so the mark can only come from the start itself.
TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    ticker.Run(2);
    scheduler.Start(WaitSecondsThenMark(marks, 1.0));
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{2}));
}

// With a start at 1/60, 0.05 s gives a target of 4/60 and resumes in tick 4, while 0.051 s lies
// just past it and waits for tick 5. A wait of zero still gives up the current tick and resumes in
// tick 2.
TEST_F(RoutineTest, WaitForSecondsResumesInFirstTickThatReachesTarget) {
    struct Case {
        double seconds;
        uint64_t resumeTick;
    };
    // Started in tick 1 (clock 1/60): the target is reached exactly at a multiple of the
    // step, so 0.05 s ends three ticks later, not four.
    const Case cases[] = {{0.0, 2}, {kStep, 2}, {0.05, 4}, {0.051, 5}, {0.2, 13}, {1.0, 61}};
    for (const Case& c : cases) {
        // Each case gets its own scheduler, so that it starts in tick 1 again.
        RoutineScheduler local;
        Ticker localTicker(local);
        Marks localMarks{&localTicker, {}};
        localTicker.Tick();
        local.Start(WaitSecondsThenMark(localMarks, c.seconds));
        // This reaches tick 71, beyond the longest expected resumption in tick 61.
        localTicker.Run(70);
        ASSERT_EQ(localMarks.ticks.size(), 2u) << c.seconds;
        EXPECT_EQ(localMarks.ticks[1], c.resumeTick) << c.seconds;
    }
}

Routine FramesThenEnd(Marks& marks, std::vector<std::string>& log) {
    co_await NextFrame{};
    marks.Mark();
    co_await EndOfFrame{};
    log.push_back("routine end of frame");
    co_await EndOfFrame{};
    log.push_back("routine end of frame again");
    marks.Mark();
}

// Started before tick 1, the routine marks in that tick's step and resumes in its end of frame.
// The second wait lasts until the end of frame of tick 2, so "eof 3" has nothing after it.
TEST_F(RoutineTest, NextFrameAndEndOfFrameOrder) {
    std::vector<std::string> log;
    scheduler.Start(FramesThenEnd(marks, log));
    ticker.Tick(&log);
    ticker.Tick(&log);
    ticker.Tick(&log);
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{1, 2}));
    // End of frame awaited during the end-of-frame step waits for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"eof 1", "routine end of frame", "eof 2",
                                             "routine end of frame again", "eof 3"}));
}

Routine EndOfFrameFromOutside(Marks& marks) {
    co_await EndOfFrame{};
    marks.Mark();
}

// Takes the ticker's sequence apart to start a routine between the clock and the routine step,
// which Tick() leaves no room for.
TEST_F(RoutineTest, EndOfFrameStartedBeforeTheStepResumesInSameTick) {
    ticker.Run(1);
    scheduler.BeginTick(2, 2 * kStep);
    scheduler.Start(EndOfFrameFromOutside(marks));
    scheduler.Step();
    scheduler.EndOfFrame();
    EXPECT_EQ(marks.ticks.size(), 1u);
}

// The handle goes out through a reference, so the test can ask about a routine that was started
// while the scheduler was at work.
Routine StartsAtEndOfFrame(RoutineScheduler& scheduler, Marks& marks, RoutineHandle& started) {
    co_await EndOfFrame{};
    started = scheduler.Start(EndOfFrameFromOutside(marks));
}

// If the new routine joined the list being worked through, it would already be marked in tick 1.
TEST_F(RoutineTest, EndOfFrameStartedDuringTheEndOfFrameStepWaitsForTheNextOne) {
    RoutineHandle started;
    scheduler.Start(StartsAtEndOfFrame(scheduler, marks, started));
    ticker.Tick();
    EXPECT_TRUE(started.IsRunning());
    EXPECT_TRUE(marks.ticks.empty());
    ticker.Tick();
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{2}));
}

Routine UntilFlag(Marks& marks, const bool& flag) {
    // The condition holds a reference, so a later change of the caller's flag is seen. The flag
    // has to live as long as the wait.
    co_await WaitUntil{[&flag] { return flag; }};
    marks.Mark();
}

// The flag set after tick 3 is noticed in tick 4. The second routine finds it true at once and
// marks inside its start, without another tick, hence 4 twice.
TEST_F(RoutineTest, WaitUntilIsCheckedEachStepAndSkippedWhenAlreadyTrue) {
    bool flag = false;
    scheduler.Start(UntilFlag(marks, flag));
    ticker.Run(3);
    EXPECT_TRUE(marks.ticks.empty());
    flag = true;
    ticker.Run(1);
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{4}));

    scheduler.Start(UntilFlag(marks, flag));
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{4, 4}));
}

// Stands for a tween: awaitable because it has Done().
struct Countdown {
    int left;
    bool Done() const { return left <= 0; }
};

Routine AwaitCountdown(Marks& marks, Countdown& countdown) {
    co_await countdown;
    marks.Mark();
}

// Nothing counts down by itself; the test sets the value between ticks. The wait must therefore
// ask the caller's object again and not a copy made when it began.
TEST_F(RoutineTest, AnythingWithDoneIsPolled) {
    Countdown countdown{2};
    scheduler.Start(AwaitCountdown(marks, countdown));
    ticker.Run(1);
    countdown.left = 0;
    ticker.Run(1);
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{2}));
}

Routine Child(std::vector<std::string>& log, double seconds) {
    log.push_back("child begins");
    // With zero seconds the child never suspends, which covers a child that ends while its parent
    // is still being started.
    if (seconds > 0) {
        co_await WaitForSeconds{seconds};
    }
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log, Marks& marks, double childSeconds) {
    log.push_back("parent begins");
    co_await Child(log, childSeconds);
    log.push_back("parent goes on");
    marks.Mark();
}

// The first parent runs to its end inside the start, in tick 0. The second starts in tick 1 and
// its child waits 0.05 s, so both child and parent go on in tick 4, with no extra tick between
// them.
TEST_F(RoutineTest, AwaitingARoutineRunsItAndGoesOnRightAfterIt) {
    std::vector<std::string> log;
    scheduler.Start(Parent(log, marks, 0.0));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                             "parent goes on"}));
    log.clear();
    ticker.Run(1);
    scheduler.Start(Parent(log, marks, 0.05));
    EXPECT_EQ(log.size(), 2u);
    ticker.Run(3);
    EXPECT_EQ(log.back(), "parent goes on");
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{0, 4}));
}

Routine AwaitHandle(RoutineHandle other, Marks& marks) {
    co_await other;
    marks.Mark();
}

// The first routine ends in tick 3 and its waiter goes on in that same tick. The second is stopped
// between ticks 4 and 5, so its waiter goes on in the step of tick 5.
TEST_F(RoutineTest, AwaitingAHandleGoesOnWhenItEndsOrIsStopped) {
    Marks childMarks{&ticker, {}};
    RoutineHandle first = scheduler.Start(WaitSecondsThenMark(childMarks, 0.05));
    scheduler.Start(AwaitHandle(first, marks));
    ticker.Run(3);
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{3}));

    RoutineHandle second = scheduler.Start(WaitSecondsThenMark(childMarks, 10.0));
    scheduler.Start(AwaitHandle(second, marks));
    ticker.Run(1);
    second.Stop();
    EXPECT_EQ(marks.ticks.size(), 1u);  // not inside the code that stopped it
    ticker.Run(1);
    EXPECT_EQ(marks.ticks, (std::vector<uint64_t>{3, 5}));
}

// Counts live frames: a local in each routine body.
struct FrameCounter {
    int& live;
    // Runs when the body is first entered, not when the frame is created. The destructor runs when
    // the frame is destroyed, even while it is suspended, so the count shows leaked frames.
    explicit FrameCounter(int& live) : live(live) { ++live; }
    ~FrameCounter() { --live; }
};

Routine Forever(int& live, int& steps) {
    FrameCounter counter(live);
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

// Three steps are one inside the start and one in each of the two ticks before the stop; the two
// ticks after it add none. The frame is gone as soon as the stop returns, not at the next tick.
TEST_F(RoutineTest, StoppedRoutineFrameIsDestroyedAndNeverResumes) {
    RoutineHandle handle = scheduler.Start(Forever(live, steps));
    ticker.Run(2);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(live, 0);
    ticker.Run(2);
    EXPECT_EQ(steps, 3);
    handle.Stop();  // stale handles are harmless
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Both routines step once when started, and the survivor once more in the tick, which makes three.
TEST_F(RoutineTest, DroppedHandleKeepsRoutineButScopedRoutineStopsIt) {
    scheduler.Start(Forever(live, steps));
    {
        ScopedRoutine scoped(scheduler.Start(Forever(live, steps)));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 1);
    ticker.Run(1);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, AssigningOverAScopedRoutineStopsTheOldOne) {
    ScopedRoutine scoped(scheduler.Start(Forever(live, steps)));
    // The new routine is already running when the assignment stops the old one, so both are alive
    // for a moment.
    scoped = ScopedRoutine(scheduler.Start(Forever(live, steps)));
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(scoped.IsRunning());
    // Moving hands over the duty to stop. The emptied object must not stop the routine when it is
    // destroyed.
    ScopedRoutine moved = std::move(scoped);
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(moved.IsRunning());
}

TEST_F(RoutineTest, StoppingAParentStopsTheRoutineItAwaits) {
    // The lambda captures nothing and takes references as parameters, since captures would live in
    // the lambda object and not in the coroutine frame.
    auto parent = [](int& live, int& steps) -> Routine { co_await Forever(live, steps); };
    RoutineHandle handle = scheduler.Start(parent(live, steps));
    EXPECT_EQ(live, 1);
    handle.Stop();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Takes the handle by reference because it is assigned after the start returns; the wait comes
// first so that it is set by the time it is used.
Routine StopsItself(RoutineHandle& self, std::vector<std::string>& log) {
    co_await NextFrame{};
    self.Stop();
    log.push_back("runs to its next wait");
    co_await NextFrame{};
    log.push_back("never");
}

// A frame cannot be destroyed while its own code is running, so the stop takes effect at the next
// wait. The code up to there still runs, and the last entry is never logged.
TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    std::vector<std::string> log;
    RoutineHandle self;
    self = scheduler.Start(StopsItself(self, log));
    ticker.Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"runs to its next wait"}));
}

struct NamedOwner : RoutineOwner {
    std::string RoutineOwnerName() const override { return "MapUI on 'Board'"; }
};

// Three routines run for two owners; stopping the first owner's two leaves one alive.
TEST_F(RoutineTest, StopOwnedByStopsOnlyThatOwnersRoutines) {
    NamedOwner board, other;
    scheduler.Start(Forever(live, steps), &board);
    scheduler.Start(Forever(live, steps), &board);
    RoutineHandle kept = scheduler.Start(Forever(live, steps), &other);
    scheduler.StopOwnedBy(board);
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(kept.IsRunning());
}

// Stops the owner's routines in two ways, singly and all together, and then starts another. The
// owner must still be found after its first routine has gone and after it had none left.
TEST_F(RoutineTest, StopOwnedByReachesARoutineStartedAfterTheOwnersEarlierOnesEnded) {
    NamedOwner owner;
    RoutineHandle first = scheduler.Start(Forever(live, steps), &owner);
    RoutineHandle second = scheduler.Start(Forever(live, steps), &owner);
    first.Stop();
    scheduler.StopOwnedBy(owner);
    EXPECT_FALSE(second.IsRunning());
    RoutineHandle third = scheduler.Start(Forever(live, steps), &owner);
    scheduler.StopOwnedBy(owner);
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(live, 0);
}

Routine Throws(std::vector<std::string>& log) {
    // Waiting first makes the exception come out of a tick and not out of the start.
    co_await NextFrame{};
    log.push_back("before");
    throw std::runtime_error("card missing");
}

// The error must name the owner as well as the exception's text, and the unrelated routine must go
// on.
TEST_F(RoutineTest, ExceptionIsLoggedWithOwnerAndEndsOnlyThatRoutine) {
    LogCapture capture;
    NamedOwner owner;
    std::vector<std::string> log;
    RoutineHandle failing = scheduler.Start(Throws(log), &owner);
    RoutineHandle other = scheduler.Start(Forever(live, steps));
    ticker.Run(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "MapUI on 'Board'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "card missing"));
}

// Here the exception comes from the condition and not from a statement of the body; it must end
// the routine in the same way and not escape from the tick.
TEST_F(RoutineTest, ThrowingConditionEndsTheRoutine) {
    LogCapture capture;
    auto routine = []() -> Routine {
        co_await NextFrame{};
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
    };
    RoutineHandle handle = scheduler.Start(routine());
    ticker.Run(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad condition"));
}

// The handle outlives its scheduler on purpose: asking it and stopping it must still work and have
// no effect.
TEST_F(RoutineTest, DestroyingTheSchedulerDestroysSuspendedFrames) {
    RoutineHandle handle;
    {
        RoutineScheduler local;
        handle = local.Start(Forever(live, steps));
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

// Calling the coroutine creates its frame but does not enter the body, so neither the counter nor
// the first step is reached. The unused object must still free the frame.
TEST_F(RoutineTest, RoutineNeverStartedIsDestroyedWithoutRunning) {
    { Routine unused = Forever(live, steps); }
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace engine
