// The screens' dialogs popping in and out, tick by tick on a headless loop.
#include "screens/BaseScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "settings/ComfortSettings.h"

namespace {

/// Ticks that cover a dialog animation, with a margin; a fault cannot make a test hang.
constexpr int kDialogTestTicks = 40;

/// What the close callback saw when it ran.
struct DialogCallbackSeen {
    // Engine time, to be compared with the time at which the close was started.
    double now;
    bool dialogActive;
    float scale;
};

// A bare BaseScene with one child dialog, which starts inactive so that showing it has something
// to activate. Tests start the screen's routines and step the loop by hand, reading the dialog's
// scale between ticks.
class BaseSceneTest : public ::testing::Test {
  protected:
    // The members are initialised in the order of their declaration, not of this list, so the
    // world must stay declared above the three references made from it.
    BaseSceneTest()
        : screenObject(world.CreateObject("Screen")),
          screen(screenObject.AddComponent<BaseScene>()),
          dialog(screenObject.CreateChild("PauseDialog")) {
        dialog.SetActive(false);
    }

    // One axis stands for the whole scale; tests that need all three compare the vector.
    float DialogScale() const { return dialog.GetTransform().LocalScale().x; }

    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    engine::GameObject& screenObject;
    BaseScene& screen;
    engine::GameObject& dialog;
};

TEST_F(BaseSceneTest, ShowDialogStartsAtNothingAndGrowsAfterOneTickWithoutWaiting) {
    // The routine runs up to its first wait inside this call, which is why the dialog is already
    // active at scale zero before any tick.
    const engine::RoutineHandle shown = screen.StartRoutine(screen.ShowDialog(dialog));

    EXPECT_TRUE(dialog.ActiveSelf());
    EXPECT_EQ(dialog.GetTransform().LocalScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(shown.IsRunning());

    driver.RunFrames(1);
    EXPECT_FALSE(shown.IsRunning()) << "the routine waited for the growth";
    EXPECT_GT(DialogScale(), 0.0f);

    // Full size takes half a second from the tick after the call.
    driver.RunFrames(28);
    // At 60 ticks a second the growth takes 30, counted from the tick after the call. 1 + 28 = 29
    // ticks fall just short of full size, and three more, 32, are past it.
    EXPECT_LT(DialogScale(), 1.0f);
    driver.RunFrames(3);
    EXPECT_EQ(dialog.GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(BaseSceneTest, CloseDialogRunsTheCallbackOnlyOnceShrunkAndInactive) {
    screen.OnShowDialog(dialog);
    // Twice the length of the growth, so the close starts from full size.
    driver.RunFor(1.0);
    ASSERT_EQ(dialog.GetTransform().LocalScale(), engine::Vector3::One());

    const double closedAt = engine::Time::Now();
    // Empty until the callback has run, which also tells the loop below when to stop expecting an
    // active dialog.
    std::optional<DialogCallbackSeen> seen;
    int calls = 0;
    screen.StartRoutine(screen.CloseDialog(dialog, [&] {
        ++calls;
        seen = DialogCallbackSeen{engine::Time::Now(), dialog.ActiveSelf(), DialogScale()};
    }));
    float previous = DialogScale();
    for (int tick = 0; tick < kDialogTestTicks; ++tick) {
        driver.RunFrames(1);
        // Equal is allowed, because the scale stays at zero once the dialog has shrunk.
        EXPECT_LE(DialogScale(), previous) << "the dialog grew while closing";
        previous = DialogScale();
        if (!seen) {
            EXPECT_TRUE(dialog.ActiveSelf()) << "deactivated before the callback's tick";
        }
    }

    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(calls, 1);
    // The small allowance absorbs rounding in the summed tick times.
    EXPECT_GE(seen->now - closedAt, BaseScene::kDialogSeconds - 1e-9);
    EXPECT_FALSE(seen->dialogActive);
    EXPECT_EQ(seen->scale, 0.0f);
}

TEST_F(BaseSceneTest, OnDialogCloseShrinksAndDeactivatesWithoutACallback) {
    screen.OnShowDialog(dialog);
    driver.RunFor(1.0);

    screen.OnDialogClose(dialog);
    driver.RunFrames(kDialogTestTicks);

    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_EQ(dialog.GetTransform().LocalScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(BaseSceneTest, ClosingADialogDestroyedMidwayEndsWithoutTheCallback) {
    screen.OnShowDialog(dialog);
    driver.RunFor(1.0);
    bool called = false;
    const engine::RoutineHandle closing =
        screen.StartRoutine(screen.CloseDialog(dialog, [&called] { called = true; }));
    // Five ticks are about a twelfth of a second, well inside the half second of shrinking.
    driver.RunFrames(5);

    // The routine belongs to the screen, so it does not end with the dialog's object and has to
    // cope with the loss itself. From here on the fixture's dialog reference must not be used, nor
    // DialogScale, which reads through it.
    engine::GameObject::Destroy(dialog);
    driver.RunFrames(kDialogTestTicks);

    EXPECT_FALSE(called);
    EXPECT_FALSE(closing.IsRunning());
}

// With reduced motion a dialog is whole or gone at once; what follows a close keeps its time.
class BaseSceneReducedMotionTest : public BaseSceneTest {
  protected:
    BaseSceneReducedMotionTest() {
        // The store has to be in place before the toggle, which writes the setting through the
        // application's preferences.
        engine::Application::SetPreferences(&store);
        ComfortSettings::Toggle(ComfortSettings::REDUCED_MOTION);
    }
    // Runs before the members are destroyed, so the application lets go of the store while it
    // still exists.
    ~BaseSceneReducedMotionTest() override { engine::Application::Reset(); }

    // Declared before the store, which is opened on its path and must be gone before the folder
    // is.
    TempFolder folder;
    engine::PrefsStore store{folder.Path()};
};

TEST_F(BaseSceneReducedMotionTest, DialogsShowWholeAndHideAtOnceButCloseOnTime) {
    ASSERT_TRUE(ComfortSettings::ReducedMotion());
    const engine::RoutineHandle shown = screen.StartRoutine(screen.ShowDialog(dialog));
    // No frame has run: the routine finished inside StartRoutine.
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_EQ(dialog.GetTransform().LocalScale(), engine::Vector3::One());

    const double closedAt = engine::Time::Now();
    std::optional<double> calledAt;
    screen.StartRoutine(screen.CloseDialog(dialog, [&] { calledAt = engine::Time::Now(); }));
    EXPECT_EQ(DialogScale(), 0.0f);
    // Ends at the tick in which the callback ran. The dialog is checked before each tick, so it
    // must stay active, though shrunk to nothing, right up to that one.
    for (int tick = 0; tick < kDialogTestTicks && !calledAt; ++tick) {
        EXPECT_TRUE(dialog.ActiveSelf());
        driver.RunFrames(1);
    }
    ASSERT_TRUE(calledAt.has_value());
    EXPECT_GE(*calledAt - closedAt, BaseScene::kDialogSeconds - 1e-9);
    // The margin is three ticks at 60 a second.
    EXPECT_LT(*calledAt - closedAt, BaseScene::kDialogSeconds + 0.05);
    EXPECT_FALSE(dialog.ActiveSelf());
}

TEST_F(BaseSceneTest, InitializeOfTheBaseIsNotImplemented) {
    // The exception has to leave the call itself; the routine is never handed to StartRoutine.
    EXPECT_THROW(screen.Initialize(GeneralOptions()), std::logic_error);
}

}  // namespace
