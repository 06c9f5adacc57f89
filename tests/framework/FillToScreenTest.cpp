// A background stretched over the camera's view, at any screen size and when it changes.
#include "framework/FillToScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace {

// Checks that FillToScreen scales a sprite until it is as wide and high as the camera's view. This
// helper compares sizes only, not positions, and allows for float rounding. The fixture sets up a
// screen, a main camera and a background sprite; the tests change one of these, let the component
// fit at once or run a frame, and then call the helper. The screen size is global, so the fixture
// puts the old one back at the end.
void ExpectFillCovers(const engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    const engine::Rect bounds = sprite.Bounds();
    const engine::Rect view = camera.ViewRect();
    EXPECT_NEAR(bounds.width, view.width, 1e-4f);
    EXPECT_NEAR(bounds.height, view.height, 1e-4f);
}

class FillToScreenTest : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so screenBefore already holds the old
    // size, and the camera and the background exist.
    FillToScreenTest() {
        engine::Screen::SetSize(1280.0f, 720.0f);
        mainCamera.SetOrthographicSize(5.0f);
        // 400 x 200 pixels at 100 per unit: 4 x 2 units.
        background.SetSprite({"background", nullptr, {0.0f, 0.0f, 400.0f, 200.0f}});
    }

    // Without this, tests that run later in the same process would see the size set last here.
    ~FillToScreenTest() override { engine::Screen::SetSize(screenBefore.x, screenBefore.y); }

    /// Adds the component to the background's (live) object, so that it fits at once.
    FillToScreen& Fill() { return background.Object().AddComponent<FillToScreen>(); }

    const engine::Vec2 screenBefore = engine::Screen::Size();
    engine::GameLoop loop;
    engine::HeadlessDriver driver{loop};
    engine::World& world = loop.GetWorld();
    engine::Camera& mainCamera = world.CreateObject("camera").AddComponent<engine::Camera>();
    engine::SpriteRenderer& background =
        world.CreateObject("background").AddComponent<engine::SpriteRenderer>();
};

TEST_F(FillToScreenTest, TheScaleStretchesTheSpriteToTheViewsWidthAndHeight) {
    struct Case {
        float width, height, halfHeight;
        engine::Vector3 scaleBefore;
        engine::Vector3 scale;  // (2o / H * W) / w, 2o / h, 0 for a 4 x 2 sprite
    };
    // In the first row the view is 2 * 5 = 10 units high and 10 / 720 * 1280 = 17.78 wide; over a
    // 4 x 2 sprite that gives 40/9 and 5. The second row has the same proportions but starts from
    // another scale, and the equal result shows that the old scale does not count. On the upright
    // screen the width is 10 / 1280 * 720 = 5.625, which gives 1.40625.
    const Case cases[] = {
        {1280.0f, 720.0f, 5.0f, {1.0f, 1.0f, 1.0f}, {40.0f / 9.0f, 5.0f, 0.0f}},
        {1920.0f, 1080.0f, 5.0f, {3.0f, 0.5f, 2.0f}, {40.0f / 9.0f, 5.0f, 0.0f}},
        {720.0f, 1280.0f, 5.0f, {1.0f, 1.0f, 1.0f}, {1.40625f, 5.0f, 0.0f}},
        {1000.0f, 1000.0f, 3.6f, {1.0f, 1.0f, 1.0f}, {1.8f, 3.6f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        // Screen, camera and starting scale have to be set before Fill(), because the component
        // fits as soon as it is added.
        mainCamera.SetOrthographicSize(c.halfHeight);
        background.GetTransform().SetLocalScale(c.scaleBefore);
        FillToScreen& fill = Fill();
        const engine::Vector3 scale = background.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-4f);
        EXPECT_EQ(scale.z, 0.0f);
        ExpectFillCovers(background, mainCamera);
        // Removes the component but keeps the background. The frame after it lets the removal
        // finish before the next row adds a new one.
        engine::GameObject::Destroy(fill);
        driver.RunFrames(1);
    }
}

TEST_F(FillToScreenTest, GivenSettingsWinOverItsOwnSpriteAndTheMainCamera) {
    engine::GameObject& holder = world.CreateObject("holder");
    auto& ownSprite = holder.AddComponent<engine::SpriteRenderer>();
    ownSprite.SetSprite({"own", nullptr, {0.0f, 0.0f, 100.0f, 100.0f}});
    auto& other = world.CreateObject("other camera").AddComponent<engine::Camera>();
    other.SetOrthographicSize(2.0f);

    // On an active object the component would fit as soon as it is added, before its settings are
    // in place. Switched off, it waits until SetActive(true) and then finds both the sprite and
    // the camera.
    holder.SetActive(false);
    auto& fill = holder.AddComponent<FillToScreen>();
    fill.sprite = engine::HandleOf(background);
    fill.camera = engine::HandleOf(other);
    holder.SetActive(true);

    ExpectFillCovers(background, other);
    // The holder's own sprite keeps its scale, so the component did not fit both.
    EXPECT_EQ(ownSprite.GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(FillToScreenTest, WithoutASpriteRendererNothingChanges) {
    engine::GameObject& bare = world.CreateObject("bare");
    bare.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    bare.AddComponent<FillToScreen>();
    // Two frames cover the later updates as well as the start.
    driver.RunFrames(2);
    EXPECT_EQ(bare.GetTransform().LocalScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
}

TEST_F(FillToScreenTest, AResizedWindowOrCameraIsCoveredAgainByTheNextFrame) {
    Fill();
    driver.RunFrames(1);
    // The view changes from 16:9 to a square of 10 x 10 units, which needs a scale of 2.5 by 5.
    // Half-height 8 then makes it 16 x 16, so 4 by 8. One frame has to be enough for either
    // change.
    engine::Screen::SetSize(1000.0f, 1000.0f);
    driver.RunFrames(1);
    ExpectFillCovers(background, mainCamera);
    mainCamera.SetOrthographicSize(8.0f);
    driver.RunFrames(1);
    ExpectFillCovers(background, mainCamera);
}

}  // namespace
