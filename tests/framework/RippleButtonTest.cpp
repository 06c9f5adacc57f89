// The ripple button under the pointer: the grow while pressed, the click, its sound and guard.
#include "framework/RippleButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "framework/IClickSound.h"

namespace {

/// Notes each click sound in the log the test shares with the button's listener.
class RippleClickRecorder : public engine::Component, public IClickSound {
  public:
    explicit RippleClickRecorder(std::vector<std::string>& log) : log(&log) {}
    // Writes into the same log as the click listener, so that the order of sound and click can be
    // compared.
    void PlayClick() override { log->push_back("sound"); }

  private:
    std::vector<std::string>* log;  // the test's, which outlives the loop
};

// Differs from one on purpose: a button that set its growth factor as the scale itself, instead of
// multiplying its base scale, would fail.
const engine::Vector3 kRippleBase{2.0f, 2.0f, 1.0f};

// Sends pointer events through Input and the dispatcher, as in a running game, instead of calling
// the button directly. Sounds and clicks end up in one shared log. The screen size is global and
// is put back by the destructor.
class RippleButtonTest : public ::testing::Test {
  protected:
    /// A 200 x 100 button in the middle of an 800 x 600 screen, drawn at scale 2.
    RippleButtonTest() {
        engine::Screen::SetSize(800.0f, 600.0f);
        loop.SetInput(&dispatcher);
        auto& canvas = world.CreateObject("canvas").AddComponent<engine::Canvas>();
        // The same size as the screen, so that one canvas unit is one pixel and the middle of the
        // button lies at (400, 300).
        canvas.SetReferenceResolution({800.0f, 600.0f});
        engine::GameObject& object = canvas.Object().CreateChild("button");
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200.0f, 100.0f});
        object.GetTransform().SetLocalScale(kRippleBase);
        object.AddComponent<engine::Image>();
        button = &object.AddComponent<RippleButton>();
        button->onClick.AddListener([this] { log.push_back("onClick"); });
        driver.RunFrames(1);  // starts the button, which takes its scale then
    }
    ~RippleButtonTest() override { engine::Screen::SetSize(screenBefore.x, screenBefore.y); }

    void Pointer(engine::PointerAction action) {
        // The point is the middle of the screen, where the button is. The event only waits in the
        // input until the frame run here delivers it, and that frame also counts for the growth.
        input.Push(engine::PointerEvent{action, {400.0f, 300.0f}, engine::PointerDevice::Mouse, 0});
        driver.RunFrames(1);
    }
    void Tap() {
        Pointer(engine::PointerAction::Down);
        Pointer(engine::PointerAction::Up);
    }
    /// The factor of the button's scale over its base scale, from x; y and z must agree.
    float Growth() const {
        // A scale of 2.8 over the base 2 gives a growth of 1.4. Dividing by the base on each axis
        // also catches a button that grows in one direction only.
        const engine::Vector3 scale = button->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.y / kRippleBase.y, scale.x / kRippleBase.x);
        EXPECT_FLOAT_EQ(scale.z / kRippleBase.z, scale.x / kRippleBase.x);
        return scale.x / kRippleBase.x;
    }
    // Leaves out the "sound" entries, which share the log.
    std::size_t Clicks() const { return std::count(log.begin(), log.end(), "onClick"); }

    const engine::Vec2 screenBefore = engine::Screen::Size();
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop, 0.025};  // four frames make ZoomOutTime
    engine::World& world = loop.GetWorld();
    engine::Input input;
    engine::PointerDispatcher dispatcher{input, world};
    std::vector<std::string> log;
    RippleButton* button = nullptr;
};

TEST_F(RippleButtonTest, APressGrowsFromTheFirstFrameToActiveScaleAndStopsThere) {
    button->activeScale = 1.4f;
    Pointer(engine::PointerAction::Down);
    // From 1 to 1.4 in four frames is 0.1 a frame; after that the value holds. The press has
    // already run the first frame, so the loop checks first and only then runs the next one.
    const float expected[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.4f, 1.4f};
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_NEAR(Growth(), expected[frame], 1e-5f);
        driver.RunFrames(1);
    }
}

TEST_F(RippleButtonTest, AReleaseMidGrowPutsTheBaseScaleBackForGood) {
    Pointer(engine::PointerAction::Down);
    driver.RunFrames(1);
    // Without growth the checks below would pass even if the release restored nothing.
    ASSERT_GT(Growth(), 1.0f);
    Pointer(engine::PointerAction::Up);
    EXPECT_EQ(button->GetTransform().LocalScale(), kRippleBase);
    // Five frames are longer than a whole grow of four, so a grow still running after the release
    // would show here.
    driver.RunFrames(5);
    EXPECT_EQ(button->GetTransform().LocalScale(), kRippleBase);
}

TEST_F(RippleButtonTest, AClickPlaysTheSoundBeforeItsListeners) {
    // Created after the button has started, so the button must not depend on finding the sound
    // holder at its start.
    world.CreateObject("sound").AddComponent<RippleClickRecorder>(log);
    Tap();
    button->playSoundClick = false;
    Tap();
    // The first tap gives the sound and then the click. The second, with the sound turned off,
    // adds only the click.
    EXPECT_EQ(log, (std::vector<std::string>{"sound", "onClick", "onClick"}));
}

TEST_F(RippleButtonTest, WithoutASoundHolderTheClickStillRuns) {
    Tap();
    EXPECT_EQ(log, (std::vector<std::string>{"onClick"}));
}

TEST_F(RippleButtonTest, TheOneClickGuardHoldsUntilResetOrReactivated) {
    struct Case {
        const char* name;
        bool invokeOnce;
        std::size_t clicksAfterThreeTaps;
    };
    for (const Case c : {Case{"every click", false, 3}, Case{"once", true, 1}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        button->invokeOnce = c.invokeOnce;
        // Clears what the taps of the row before may have left in the guard, so that each row
        // starts fresh.
        button->ResetInvokeState();
        Tap();
        Tap();
        Tap();
        EXPECT_EQ(Clicks(), c.clicksAfterThreeTaps);
    }
    // The guard is still on and used up, with one click in the log. Switching the object off and
    // on allows one more click, so the two taps bring the count to 2, and the explicit reset then
    // brings it to 3.
    button->Object().SetActive(false);
    button->Object().SetActive(true);
    Tap();
    Tap();
    EXPECT_EQ(Clicks(), 2u);
    button->ResetInvokeState();
    Tap();
    EXPECT_EQ(Clicks(), 3u);
}

TEST_F(RippleButtonTest, ANonInteractableButtonNeitherGrowsNorClicksButStillShrinksBack) {
    button->SetInteractable(false);
    Pointer(engine::PointerAction::Down);
    driver.RunFrames(2);
    EXPECT_EQ(Growth(), 1.0f);
    Pointer(engine::PointerAction::Up);
    EXPECT_TRUE(log.empty());

    // Made non-interactable while held: the release still restores the scale, no click.
    button->SetInteractable(true);
    Pointer(engine::PointerAction::Down);
    // Makes sure that there is a grown scale to undo before the button is switched off under the
    // held pointer.
    ASSERT_GT(Growth(), 1.0f);
    button->SetInteractable(false);
    // The release has two effects with different conditions: the scale goes back in either state,
    // but the click needs an interactable button.
    Pointer(engine::PointerAction::Up);
    EXPECT_EQ(button->GetTransform().LocalScale(), kRippleBase);
    EXPECT_TRUE(log.empty());
}

}  // namespace
