// Routines started by objects and components, run by the loop.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using test::Journal;
using test::Recorder;

// Counts live frames: a local in each routine body.
struct FrameCounter {
    int* live;
    // The count rises when a routine's body begins and falls when its frame is destroyed, even if
    // the body never reached its end. That lets a test see that a stopped routine was really
    // freed, not just left unresumed.
    explicit FrameCounter(int& count) : live(&count) { ++*live; }
    ~FrameCounter() { --*live; }
};

// The step is counted before the wait, so starting the routine already gives one step and each
// later resume adds one more.
Routine Forever(int& live, int& steps) {
    FrameCounter counter(live);
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

// Members are destroyed in reverse order. The counters and the journal stand before the loop
// because routine frames and recorders that are still alive when the loop goes write to them
// through pointers.
class RoutineOnObjectsTest : public ::testing::Test {
  protected:
    Recorder& MakeRecorder(const char* name) {
        return world.CreateObject(name).AddComponent<Recorder>(journal, name);
    }

    int live = 0;
    int steps = 0;
    Journal journal;
    GameLoop loop;
    World& world = loop.GetWorld();
    HeadlessDriver driver{loop};
};

// The shape of the board's removal routine; each mark records the tick it reached.
Routine Removal(Journal& journal) {
    auto mark = [&journal](const char* what) {
        journal.push_back(std::string(what) + " " + std::to_string(Time::FrameCount()));
    };
    mark("line");
    co_await WaitForSeconds{0.05};
    mark("turn");
    co_await WaitForSeconds{0.2};
    mark("hide");
    co_await NextFrame{};
    mark("redraw");
    co_await NextFrame{};
    mark("clear");
    co_await NextFrame{};
    mark("check");
}

TEST_F(RoutineOnObjectsTest, RemovalRoutineStartedInUpdateKeepsItsTiming) {
    Recorder& view = MakeRecorder("view");
    view.onUpdate = [](Recorder& self) {
        // Update runs in each frame, so the test on the frame number makes sure that a single
        // routine is started, in tick 1.
        if (Time::FrameCount() == 1) {
            self.StartRoutine(Removal(*self.journal));
        }
    };
    journal.clear();
    // The last mark falls in tick 19; the frames after it would show a mark that came late or
    // twice.
    driver.RunFrames(25);
    // The view's own hooks, such as "view.Update", go to the same journal and are dropped here to
    // leave the routine's marks.
    std::erase_if(journal, [](const std::string& line) { return line.starts_with("view."); });
    // Clock 1/60 at the start; 0.05 s later is tick 4, 0.2 s after that tick 16.
    EXPECT_EQ(journal,
              (Journal{"line 1", "turn 4", "hide 16", "redraw 17", "clear 18", "check 19"}));
}

TEST_F(RoutineOnObjectsTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    struct Case {
        const char* what;
        void (*end)(GameObject&);
    };
    const Case cases[] = {
        {"deactivate", [](GameObject& o) { o.SetActive(false); }},
        {"deactivate parent", [](GameObject& o) { o.Parent()->SetActive(false); }},
        {"destroy", [](GameObject& o) { GameObject::Destroy(o); }},
        {"destroy parent", [](GameObject& o) { GameObject::Destroy(*o.Parent()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new parent and child, since a case may end either of the two and the
        // world is shared by all of them.
        GameObject& object = world.CreateObject("parent").CreateChild("child");
        Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
        RoutineHandle byComponent = recorder.StartRoutine(Forever(live, steps));
        RoutineHandle byObject = object.StartRoutine(Forever(live, steps));
        driver.RunFrames(1);
        // One frame belongs to the routine started through the component, the other to the one
        // started through the object.
        EXPECT_EQ(live, 2);
        c.end(object);
        // Checked before another tick runs: both frames must be gone by the time the call returns,
        // even for Destroy, which frees the object itself later.
        EXPECT_EQ(live, 0);
        EXPECT_FALSE(byComponent.IsRunning());
        EXPECT_FALSE(byObject.IsRunning());
        driver.RunFrames(1);
    }
}

TEST_F(RoutineOnObjectsTest, DisablingTheComponentLeavesItsRoutinesRunning) {
    Recorder& recorder = MakeRecorder("r");
    RoutineHandle handle = recorder.StartRoutine(Forever(live, steps));
    recorder.SetEnabled(false);
    driver.RunFrames(2);
    EXPECT_TRUE(handle.IsRunning());
    // One step at the start and one in each of the two frames. Disabling stops the component's
    // hooks, but its routines depend on whether the object is active.
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineOnObjectsTest, InactiveOwnerStartsNothing) {
    LogCapture capture;
    Recorder& recorder = MakeRecorder("sleeper");
    recorder.Object().SetActive(false);
    // Calling Forever makes a routine without entering its body, and a refused start never enters
    // it either. That is why both counters stay at 0 below.
    EXPECT_FALSE(recorder.StartRoutine(Forever(live, steps)).IsRunning());
    EXPECT_FALSE(recorder.Object().StartRoutine(Forever(live, steps)).IsRunning());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'sleeper'"));
}

Routine DestroysItsOwner(GameObject& owner, Journal& journal) {
    co_await NextFrame{};
    // The routine is executing at this moment, so its frame must outlive the call. The lines up to
    // the next co_await still run and may use the journal, which belongs to the test.
    GameObject::Destroy(owner);
    journal.push_back("goes on to its next wait");
    co_await NextFrame{};
    journal.push_back("never");
}

TEST_F(RoutineOnObjectsTest, RoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    GameObject& owner = world.CreateObject("o");
    owner.StartRoutine(DestroysItsOwner(owner, journal));
    // The first frame resumes the routine, which destroys its owner and waits again; the other two
    // would resume it and write "never" if it had been left running.
    driver.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"goes on to its next wait"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

Routine Fails() {
    // The wait makes the exception leave the body while the loop resumes it, not inside
    // StartRoutine, so it is the loop's side that must catch and log it.
    co_await WaitForSeconds{0.1};
    throw std::runtime_error("missing card");
}

TEST_F(RoutineOnObjectsTest, ExceptionNamesObjectAndComponentAndOthersGoOn) {
    LogCapture capture;
    Recorder& view = MakeRecorder("Board");
    RoutineHandle failing = view.StartRoutine(Fails());
    // Shares the owner with the failing routine, to show that an exception ends one routine and
    // not all those of its object.
    RoutineHandle other = view.StartRoutine(Forever(live, steps));
    driver.RunFor(0.2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "engine::test::Recorder on 'Board'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing card"));
}

TEST_F(RoutineOnObjectsTest, SceneLoadStopsObjectRoutinesButNotSharedOnes) {
    world.RegisterScene("Home", [](Scene& scene) { scene.CreateObject("root"); });
    world.LoadScene("Home");
    RoutineHandle owned = world.Find("root")->StartRoutine(Forever(live, steps));
    // Started on the world's own routines, it has no object as owner, so replacing the scene does
    // not touch it.
    RoutineHandle shared = world.Routines().Start(Forever(live, steps));
    world.LoadScene("Home");
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_TRUE(shared.IsRunning());
    // Two frames were live before the second load; the one owned by "root" was freed with its
    // scene.
    EXPECT_EQ(live, 1);
}

TEST_F(RoutineOnObjectsTest, NestedRoutineBelongsToTheSameOwner) {
    GameObject& object = world.CreateObject("o");
    // The counters are parameters, not captures: a coroutine keeps its parameters in its frame,
    // while captures stay in the lambda object and would dangle if that went first.
    auto outer = [](int& live, int& steps) -> Routine { co_await Forever(live, steps); };
    object.StartRoutine(outer(live, steps));
    // The outer routine has no counter of its own, so the one live frame is the inner Forever. It
    // must be freed along with the outer one when the object is deactivated.
    EXPECT_EQ(live, 1);
    object.SetActive(false);
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineOnObjectsTest, ObjectMovedUnderADestroyedParentIsFreedWithItAndItsRoutinesStop) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& mover = world.CreateObject("mover");
    RoutineHandle handle = mover.StartRoutine(Forever(live, steps));
    GameObject::Destroy(parent);
    // The parent is already marked for destruction but not yet freed, so the mover joins a subtree
    // that goes at the end of the next tick, although Destroy was never called on the mover.
    mover.GetTransform().SetParent(&parent.GetTransform());
    driver.RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

}  // namespace
}  // namespace engine
