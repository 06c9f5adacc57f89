// The order of a tick's steps, the clock, the headless driver and application notices.
#include "engine/core/GameLoop.h"

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/FrameRenderer.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/InputSource.h"
#include "engine/core/TickStepper.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;

struct JournalInput : InputSource {
    Journal* journal;
    explicit JournalInput(Journal& journal) : journal(&journal) {}
    void Poll() override { journal->push_back("input"); }
};

struct JournalStepper : TickStepper {
    Journal* journal;
    explicit JournalStepper(Journal& journal) : journal(&journal) {}
    void Step(double) override { journal->push_back("stepper"); }
};

struct JournalRenderer : FrameRenderer {
    Journal* journal;
    explicit JournalRenderer(Journal& journal) : journal(&journal) {}
    void Render(const World&) override { journal->push_back("render"); }
};

// Resumes twice in a tick: once after the LateUpdate pass and once after rendering. It never
// returns, and it holds the journal by reference, so the journal must outlive the loop that runs
// it.
Routine EveryStep(Journal& journal) {
    while (true) {
        co_await NextFrame{};
        journal.push_back("routine");
        co_await EndOfFrame{};
        journal.push_back("end of frame");
    }
}

class GameLoopTest : public ::testing::Test {
  protected:
    // Declared first and therefore destroyed last, since components still write to it while the
    // loop takes them down.
    Journal journal;
    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};
};

TEST_F(GameLoopTest, TickRunsItsStepsInOrder) {
    JournalInput input(journal);
    JournalStepper stepper(journal);
    JournalRenderer renderer(journal);
    loop.SetInput(&input);
    loop.AddStepper(stepper);
    loop.SetRenderer(&renderer);
    GameObject& victim = world.CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "v");
    GameObject& actor = world.CreateObject("actor");
    // Holds the victim through a handle because this update runs again in the second tick, when
    // the victim is gone and Get returns null.
    actor.AddComponent<Recorder>(journal, "a").onUpdate = [target = HandleOf(victim)](Recorder&) {
        if (GameObject* alive = target.Get()) {
            GameObject::Destroy(*alive);
        }
    };
    world.Routines().Start(EveryStep(journal));
    // Drops the Awake and OnEnable entries written while the objects were set up.
    journal.clear();

    driver.RunFrames(1);
    // The victim had its Update before the actor destroyed it, so it misses LateUpdate, and its
    // own hooks come last, after the end-of-frame routines.
    EXPECT_EQ(journal, (Journal{"input", "v.Start", "v.Update", "a.Start", "a.Update",
                                "a.LateUpdate", "routine", "stepper", "render", "end of frame",
                                "v.OnDisable", "v.OnDestroy"}));
    // These three are locals that die before the fixture's loop, so they have to be detached. The
    // tick that follows also shows that the loop runs without any of them.
    loop.RemoveStepper(stepper);
    loop.SetInput(nullptr);
    loop.SetRenderer(nullptr);
    journal.clear();
    driver.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "routine", "end of frame"}));
}

TEST_F(GameLoopTest, ComponentAddedDuringUpdateStartsInTheNextTick) {
    GameObject& object = world.CreateObject("o");
    bool added = false;
    object.AddComponent<Recorder>(journal, "a").onUpdate = [&](Recorder& self) {
        // Without this guard each tick would add another component.
        if (!added) {
            added = true;
            self.Object().AddComponent<Recorder>(journal, "late");
        }
    };
    journal.clear();
    driver.RunFrames(2);
    // Awake and OnEnable run inside AddComponent, but Start, Update and even LateUpdate wait for
    // the second tick.
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "late.Awake", "late.OnEnable",
                                "a.LateUpdate", "a.Update", "late.Start", "late.Update",
                                "a.LateUpdate", "late.LateUpdate"}));
}

// Overrides the per-frame hooks without asking for them.
class Idler : public Component {
  public:
    explicit Idler(Journal& journal) : journal(&journal) {}

  protected:
    void Start() override { journal->push_back("idler.Start"); }
    void Update() override { journal->push_back("idler.Update"); }
    void LateUpdate() override { journal->push_back("idler.LateUpdate"); }

  private:
    Journal* journal;
};

TEST_F(GameLoopTest, PerFrameWorkIsOptIn) {
    Idler& idler = world.CreateObject("o").AddComponent<Idler>(journal);
    driver.RunFrames(2);
    // Start runs once without being asked for; two ticks add neither Update nor LateUpdate.
    EXPECT_EQ(journal, (Journal{"idler.Start"}));
    // Turns on LateUpdate alone: Update stays silent in the next tick.
    idler.SetLateUpdates(true);
    driver.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"idler.Start", "idler.LateUpdate"}));
}

TEST_F(GameLoopTest, ComponentDeactivatedEarlierInThePassIsSkipped) {
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");
    // Added before the recorder on the first object, yet that one is updated first: the pass does
    // not follow the order in which components were added.
    second.AddComponent<Recorder>(journal, "s");
    first.AddComponent<Recorder>(journal, "f").onUpdate = [&](Recorder&) {
        second.SetActive(false);
    };
    journal.clear();
    driver.RunFrames(1);
    // The second object is switched off before the pass gets to it, so it has no Start at all,
    // while its OnDisable runs at once, in the middle of the first one's Update.
    EXPECT_EQ(journal, (Journal{"f.Start", "f.Update", "s.OnDisable", "f.LateUpdate"}));
}

TEST_F(GameLoopTest, ClockAdvancesByTheStepBeforeTheTickRuns) {
    std::vector<double> seen;
    world.CreateObject("o").AddComponent<Recorder>(journal, "a").onUpdate = [&](Recorder&) {
        seen.push_back(Time::Now());
        EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.25);
    };
    EXPECT_EQ(Time::FrameCount(), 0u);
    HeadlessDriver quarter(loop, 0.25);
    quarter.RunFrames(3);
    // The first update sees 0.25 and not 0, so the clock moves before the hooks run. Sums of 0.25
    // are exact in binary, which allows an exact comparison.
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.5, 0.75}));
    EXPECT_EQ(Time::FrameCount(), 3u);
}

TEST_F(GameLoopTest, RunForRunsTheTicksThatCoverTheDuration) {
    struct Case {
        double seconds;
        uint64_t ticks;
    };
    // Durations are rounded up to whole ticks: 0.051 s is 3.06 steps of 1/60 and takes 4, while
    // 0.05 s is exactly 3 and must not gain a tick through rounding. The rows share one driver, so
    // each call counts from where the last one stopped.
    const Case cases[] = {{0.0, 0}, {1.0 / 60.0, 1}, {0.05, 3}, {0.051, 4}, {1.0, 60}};
    for (const Case& c : cases) {
        EXPECT_EQ(driver.RunFor(c.seconds), c.ticks) << c.seconds;
    }
    EXPECT_DOUBLE_EQ(driver.Step(), 1.0 / 60.0);
}

TEST_F(GameLoopTest, PauseAndQuitReachEnabledComponentsOfActiveObjects) {
    world.CreateObject("on").AddComponent<Recorder>(journal, "on");
    GameObject& off = world.CreateObject("off");
    off.AddComponent<Recorder>(journal, "off");
    off.SetActive(false);
    world.CreateObject("disabled").AddComponent<Recorder>(journal, "d").SetEnabled(false);
    journal.clear();

    loop.NotifyPause(true);
    loop.NotifyPause(false);
    loop.Quit();
    // The second call does nothing, hence the single on.Quit below.
    loop.Quit();
    EXPECT_EQ(journal, (Journal{"on.Pause(1)", "on.Pause(0)", "on.Quit"}));
    // Once the loop has quit, the driver runs no ticks.
    EXPECT_EQ(driver.RunFrames(5), 0u);
}

TEST_F(GameLoopTest, PauseAndQuitAlsoReachComponentsWithoutPerFrameWork) {
    Recorder& quiet = world.CreateObject("quiet").AddComponent<Recorder>(journal, "q");
    quiet.SetUpdates(false);
    quiet.SetLateUpdates(false);
    driver.RunFrames(2);  // started; from now on the update pass skips it
    journal.clear();

    loop.NotifyPause(true);
    loop.Quit();
    // Notices must therefore not be sent through the list of components that the update pass
    // walks.
    EXPECT_EQ(journal, (Journal{"q.Pause(1)", "q.Quit"}));
}

TEST_F(GameLoopTest, QuitDuringATickStopsTheDriverAfterIt) {
    world.CreateObject("o").AddComponent<Recorder>(journal, "a").onUpdate = [&](Recorder&) {
        // The count is already 2 during the second tick, as it goes up before the updates.
        if (Time::FrameCount() == 2) {
            loop.Quit();
        }
    };
    // The tick that quits is finished and counted.
    EXPECT_EQ(driver.RunFrames(10), 2u);
}

Journal* quitCheckJournal = nullptr;  // the running test's, as the check takes no argument

// Quits in the second tick, as a signal that arrived then would.
void JournalQuitCheck() {
    quitCheckJournal->push_back("quit check");
    if (Time::FrameCount() == 2) {
        GameLoop::Current()->Quit();
    }
}

TEST_F(GameLoopTest, TheQuitCheckEndsEveryTickAndItsQuitStopsTheDriver) {
    JournalStepper stepper(journal);
    JournalRenderer renderer(journal);
    loop.AddStepper(stepper);
    loop.SetRenderer(&renderer);
    world.CreateObject("o").AddComponent<Recorder>(journal, "a");
    world.Routines().Start(EveryStep(journal));
    // Set before the check is installed, because the check uses the pointer without testing it.
    quitCheckJournal = &journal;
    GameLoop::SetQuitCheck(JournalQuitCheck);
    // Gets Start out of the way, so the journal below holds one plain tick, the second, in which
    // the check quits.
    driver.RunFrames(1);
    journal.clear();

    EXPECT_EQ(driver.RunFrames(10), 1u);
    // The check belongs to the class and not to this loop, so it would otherwise run in later
    // tests, after this journal is gone.
    GameLoop::SetQuitCheck(nullptr);
    // The check comes after everything else in the tick, and OnQuit hooks run straight from its
    // call to Quit.
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "routine", "stepper", "render",
                                "end of frame", "quit check", "a.Quit"}));
    loop.RemoveStepper(stepper);
    loop.SetRenderer(nullptr);
}

TEST(HeadlessBoot, RunsNTicksOfAnEmptyScene) {
    GameLoop loop;
    loop.GetWorld().RegisterScene("Empty", [](Scene&) {});
    loop.GetWorld().LoadScene("Empty");
    EXPECT_EQ(HeadlessDriver(loop).RunFrames(120), 120u);
    EXPECT_EQ(Time::FrameCount(), 120u);
    EXPECT_NEAR(Time::Now(), 2.0, 1e-9);  // a sum of 120 steps of 1/60
}

TEST(GameLoopCurrent, IsTheLoopThatExists) {
    EXPECT_EQ(GameLoop::Current(), nullptr);
    {
        GameLoop loop;
        EXPECT_EQ(GameLoop::Current(), &loop);
    }
    EXPECT_EQ(GameLoop::Current(), nullptr);
}

TEST(GameLoopShutdown, DestroysEveryObjectWithItsHooksWhileTheLoopIsCurrent) {
    // Both locals stand outside the inner block because the hooks write to them while the loop is
    // being destroyed.
    Journal journal;
    int sawLoop = 0;
    {
        GameLoop loop;
        World& world = loop.GetWorld();
        GameObject& kept = world.CreateObject("kept");
        GameObject::KeepAcrossLoads(kept);
        // The kept object was created first but must be the last one destroyed: shutdown takes the
        // scene's objects before those kept across loads.
        for (GameObject* object : {&world.CreateObject("scene object"), &kept}) {
            object->AddComponent<Recorder>(journal, object->Name()).onDestroy = [&](Recorder&) {
                // Adds 1 when the loop can still be reached from the hook, so two objects give 2.
                sawLoop += GameLoop::Current() != nullptr;
            };
        }
    }
    EXPECT_EQ(sawLoop, 2);
    EXPECT_EQ(journal.back(), "kept.OnDestroy");
}

}  // namespace
}  // namespace engine
