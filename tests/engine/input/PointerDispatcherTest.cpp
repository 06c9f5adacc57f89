// Pointer events for UI targets: who gets the down, the up and the click, and when.
#include "engine/input/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "InputRig.h"
#include "engine/input/PointerTarget.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using test::InputRig;
using test::Mouse;
using Journal = std::vector<std::string>;

/// A target with a fixed rectangle that journals its hooks as "name down" and so on.
class FixedTarget : public PointerTarget {
  public:
    // In the initialiser list the name outside the brackets is the member and the one inside is
    // the parameter, so the member pointer gets the address of the caller's journal.
    FixedTarget(Journal& journal, ScreenRect bounds, int order)
        : journal(&journal), bounds(bounds), order(order) {}

    ScreenRect ScreenBounds() const override { return bounds; }
    // Where targets overlap, the higher number is hit first; between equal numbers the one created
    // later wins.
    int DrawOrder() const override { return order; }

    std::function<void()> onUp;  // run inside OnPointerUp, after it is journalled

  protected:
    void OnPointerDown(ScreenPoint) override { Note("down"); }
    void OnPointerUp(ScreenPoint) override {
        // Noted before onUp runs, so the entry is there even if onUp throws or hides the target.
        Note("up");
        if (onUp) {
            onUp();
        }
    }
    void OnPointerClick(ScreenPoint) override { Note("click"); }

  private:
    // Starts each entry with the name of the owning object, so one journal can show the order of
    // hooks across several targets.
    void Note(const char* hook) {
        std::string line = Object().Name();
        line += " ";
        line += hook;
        journal->push_back(line);
    }

    Journal* journal;  // owned by the test, outlives the target
    ScreenRect bounds;
    int order;
};

/// Journals "update" to show where the pointer events fall in a tick.
class UpdateNote : public Component {
  public:
    explicit UpdateNote(Journal& journal) : journal(&journal) { SetUpdates(true); }

  protected:
    void Update() override { journal->push_back("update"); }

  private:
    Journal* journal;  // owned by the test
};

// Runs whole ticks with a dispatcher between the loop and the Input. A test pushes mouse events, a
// tick polls them through the dispatcher, the dispatcher calls the hooks of the targets in the
// world, and the hooks write to the journal that the test compares.
class PointerDispatcherTest : public ::testing::Test, protected InputRig {
  protected:
    // The rig's constructor has already given the loop the bare Input. This replaces it with the
    // dispatcher; otherwise the flags would still change but no target would hear of a press.
    PointerDispatcherTest() { loop.SetInput(&dispatcher); }

    // The world owns the target. The returned reference is good only until the object is
    // destroyed, which happens at the end of a tick.
    FixedTarget& AddTarget(std::string name, ScreenRect bounds, int order) {
        return loop.GetWorld()
            .CreateObject(std::move(name))
            .AddComponent<FixedTarget>(journal, bounds, order);
    }
    /// Pushes a press or release of the mouse and runs one tick.
    void Pointer(PointerAction action, float x, float y) {
        input.Push(Mouse(action, x, y));
        driver.RunFrames(1);
    }
    // Hands over the entries and leaves the journal empty, so each check sees only what happened
    // since the last one.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    // Built after the rig's members, because base classes are constructed first, so the input and
    // the world it is given already exist.
    PointerDispatcher dispatcher{input, loop.GetWorld()};
};

TEST_F(PointerDispatcherTest, TapInOneTickGivesDownUpClickBeforeUpdate) {
    AddTarget("button", {0, 0, 100, 50}, 0);
    loop.GetWorld().CreateObject("other").AddComponent<UpdateNote>(journal);
    // An idle tick first, whose "update" entry is thrown away below; the expected list then covers
    // only the tick with the tap.
    driver.RunFrames(1);
    Take();
    input.Push(Mouse(PointerAction::Down, 10, 10));
    input.Push(Mouse(PointerAction::Up, 20, 20));
    driver.RunFrames(1);
    EXPECT_EQ(Take(), (Journal{"button down", "button up", "button click", "update"}));
}

TEST_F(PointerDispatcherTest, PressAndReleaseInLaterTicks) {
    AddTarget("button", {0, 0, 100, 50}, 0);
    Pointer(PointerAction::Down, 10, 10);
    EXPECT_EQ(Take(), (Journal{"button down"}));
    // Holding the button over the target for three ticks calls no hook again.
    driver.RunFrames(3);
    EXPECT_EQ(Take(), Journal{});
    // The rectangle is 100 by 50 from the origin, so 99, 49 is still inside it. The click needs a
    // release over the target, not at the point of the press.
    Pointer(PointerAction::Up, 99, 49);
    EXPECT_EQ(Take(), (Journal{"button up", "button click"}));
}

// One press goes to one target at most. Targets that are not interactable, not enabled or on an
// inactive object are passed over, and the press falls to the next one below. Left and top edges
// belong to a rectangle, right edges do not: x = 100 misses "low", which starts at 0 and is 100
// wide.
TEST(PointerDispatcherHit, TheTopmostInteractableTargetGetsAndTakesThePress) {
    struct Case {
        const char* name;
        int lowOrder;
        int highOrder;
        bool highInteractable;
        bool highActive;
        bool highEnabled;
        ScreenPoint at;
        Journal expected;
    };
    // "low" covers {0, 0, 100, 100}, "high" {50, 50, 100, 100} and is created after it.
    const Case cases[] = {
        {"higher order wins", 1, 2, true, true, true, {60, 60}, {"high down"}},
        {"lower order loses even if created later", 2, 1, true, true, true, {60, 60}, {"low down"}},
        {"equal order: the later one", 1, 1, true, true, true, {60, 60}, {"high down"}},
        {"not interactable", 1, 2, false, true, true, {60, 60}, {"low down"}},
        {"inactive object", 1, 2, true, false, true, {60, 60}, {"low down"}},
        {"disabled component", 1, 2, true, true, false, {60, 60}, {"low down"}},
        {"only under low", 1, 2, true, true, true, {10, 10}, {"low down"}},
        {"right edge of low is outside", 1, 2, false, true, true, {100, 10}, {}},
        {"top-left corner of high is inside", 1, 2, true, true, true, {50, 50}, {"high down"}},
        {"under nothing", 1, 2, true, true, true, {200, 200}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        PointerDispatcher dispatcher(rig.input, rig.loop.GetWorld());
        rig.loop.SetInput(&dispatcher);
        Journal journal;
        World& world = rig.loop.GetWorld();
        world.CreateObject("low").AddComponent<FixedTarget>(journal, ScreenRect{0, 0, 100, 100},
                                                            c.lowOrder);
        GameObject& high = world.CreateObject("high");
        auto& target =
            high.AddComponent<FixedTarget>(journal, ScreenRect{50, 50, 100, 100}, c.highOrder);
        // All three switches are set before the first tick, so the press already meets the target
        // in the state of the case.
        target.SetInteractable(c.highInteractable);
        target.SetEnabled(c.highEnabled);
        high.SetActive(c.highActive);
        rig.input.Push(Mouse(PointerAction::Down, c.at.x, c.at.y));
        rig.driver.RunFrames(1);
        EXPECT_EQ(journal, c.expected);
        // Whatever lies under the UI sees only a press that no target took.
        EXPECT_TRUE(Input::PointerDown());
        // The down flag is on whether or not a target was hit; only the untaken flag tells the two
        // apart, and it must be true exactly when no hook was called.
        EXPECT_EQ(Input::PointerDownUntaken(), c.expected.empty());
    }
}

// The target that took the press hears of its release wherever that falls, so it can drop its
// pressed look. The click needs both ends on the same target: "b" gets nothing from a release at
// 25, 5.
TEST_F(PointerDispatcherTest, ReleaseElsewhereGivesUpToThePressedTargetOnly) {
    AddTarget("a", {0, 0, 10, 10}, 0);
    AddTarget("b", {20, 0, 10, 10}, 0);
    Pointer(PointerAction::Down, 5, 5);
    Pointer(PointerAction::Up, 25, 5);
    EXPECT_EQ(Take(), (Journal{"a down", "a up"}));
    Pointer(PointerAction::Down, 50, 50);
    Pointer(PointerAction::Up, 5, 5);
    EXPECT_EQ(Take(), Journal{}) << "a press over nothing clicks nothing";
}

// The up needs the pressed target to be alive, enabled and active at the release. The click also
// needs it to be interactable and still topmost there: the popup of order 9 covers the button of
// order 1, so the up comes without a click. Being inactive for a moment in between does no harm.
TEST_F(PointerDispatcherTest, ChangesBetweenPressAndReleaseDecideUpAndClick) {
    struct Case {
        const char* name;
        std::function<void(FixedTarget& button)> change;
        Journal expected;  // after the release
    };
    const Case cases[] = {
        {"nothing", [](FixedTarget&) {}, {"button up", "button click"}},
        {"object deactivated", [](FixedTarget& button) { button.Object().SetActive(false); }, {}},
        {"component disabled", [](FixedTarget& button) { button.SetEnabled(false); }, {}},
        {"destroyed", [](FixedTarget& button) { GameObject::Destroy(button.Object()); }, {}},
        {"no longer interactable",
         [](FixedTarget& button) { button.SetInteractable(false); },
         {"button up"}},
        {"covered by a popup",
         [this](FixedTarget&) {
             AddTarget("popup", {0, 0, 500, 500}, 9);
         },
         {"button up"}},
        {"deactivated and active again",
         [](FixedTarget& button) {
             button.Object().SetActive(false);
             button.Object().SetActive(true);
         },
         {"button up", "button click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTarget& button = AddTarget("button", {0, 0, 100, 100}, 1);
        Pointer(PointerAction::Down, 10, 10);
        // Stops here if the press was not taken, since the release would then prove nothing about
        // the change.
        ASSERT_EQ(Take(), (Journal{"button down"}));
        c.change(button);
        driver.RunFrames(1);  // destruction happens at a tick's end
        Pointer(PointerAction::Up, 10, 10);
        EXPECT_EQ(Take(), c.expected);
        // Clears the world between cases. A popup left over would cover the next button and take
        // its press.
        loop.GetWorld().Walk(true, [](GameObject& object) {
            GameObject::Destroy(object);
            return false;
        });
        // Destroyed objects go at the end of a tick, so the next case needs this one before it
        // adds its own button.
        driver.RunFrames(1);
    }
}

// The click is decided after the up hook has run, so a target that hides itself in the hook is no
// longer fit to be clicked.
TEST_F(PointerDispatcherTest, TargetHiddenByItsOwnUpGetsNoClick) {
    FixedTarget& button = AddTarget("button", {0, 0, 100, 100}, 0);
    button.onUp = [&button] { button.Object().SetActive(false); };
    Pointer(PointerAction::Down, 10, 10);
    Pointer(PointerAction::Up, 10, 10);
    EXPECT_EQ(Take(), (Journal{"button down", "button up"}));
}

TEST_F(PointerDispatcherTest, ThrowingHookIsLoggedAndTheClickStillComes) {
    FixedTarget& button = AddTarget("button", {0, 0, 100, 100}, 0);
    button.onUp = [] { throw std::runtime_error("broken"); };
    // Has to exist before the events are run, to catch the error logged during the release.
    LogCapture log;
    Pointer(PointerAction::Down, 10, 10);
    Pointer(PointerAction::Up, 10, 10);
    // The exception stays inside the dispatcher: the tick goes on and the click follows although
    // the up hook threw.
    EXPECT_EQ(Take(), (Journal{"button down", "button up", "button click"}));
    // The log must name the hook and the object and carry the exception's own text, so that the
    // broken target can be found.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnPointerUp of"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "button"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

}  // namespace
}  // namespace engine
