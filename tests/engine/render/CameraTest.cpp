// The camera's conversions between screen pixels and world units.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        Screen::SetSize(800.0f, 600.0f);
        camera.SetOrthographicSize(3.0f);
        camera.GetTransform().SetPosition({10.0f, -2.0f, -10.0f});
    }

    World world;
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
};

TEST_F(CameraTest, ScreenCornersMapToTheEdgesOfTheView) {
    // 600 px for 6 units: 100 px per unit; 800 px wide is 8 units about x = 10.
    struct Case {
        ScreenPoint screen;
        float worldX, worldY;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, 6.0f, 1.0f},        // top-left
        {{800.0f, 0.0f}, 14.0f, 1.0f},     // top-right
        {{0.0f, 600.0f}, 6.0f, -5.0f},     // bottom-left
        {{800.0f, 600.0f}, 14.0f, -5.0f},  // bottom-right
        {{400.0f, 300.0f}, 10.0f, -2.0f},  // centre: the camera's position
    };
    for (const Case& c : cases) {
        const Vector3 world = camera.ScreenToWorld(c.screen);
        EXPECT_FLOAT_EQ(world.x, c.worldX) << c.screen.x << "," << c.screen.y;
        EXPECT_FLOAT_EQ(world.y, c.worldY) << c.screen.x << "," << c.screen.y;
    }
    const Rect view = camera.ViewRect();
    EXPECT_EQ(view, (Rect{6.0f, -5.0f, 8.0f, 6.0f}));
}

TEST_F(CameraTest, WorldToScreenUndoesScreenToWorld) {
    const ScreenPoint points[] = {
        {0.0f, 0.0f}, {123.5f, 456.25f}, {799.0f, 1.0f}, {-50.0f, 900.0f}};
    for (const ScreenPoint point : points) {
        const ScreenPoint back = camera.WorldToScreen(camera.ScreenToWorld(point));
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
}

TEST_F(CameraTest, AspectAndScaleFollowTheScreen) {
    Screen::SetSize(600.0f, 1200.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 200.0f);
    EXPECT_FLOAT_EQ(camera.WorldToScreen({11.0f, -1.0f, 0.0f}).x, 500.0f);
    EXPECT_FLOAT_EQ(camera.WorldToScreen({11.0f, -1.0f, 0.0f}).y, 400.0f);
}

// A least aspect of 2 keeps a 12 x 6 view whole: the 800 x 600 screen shows it across its
// width and more above and below; a screen wide enough is not affected.
TEST_F(CameraTest, ALeastAspectLetterboxesOnlyANarrowerScreen) {
    camera.SetLeastAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 800.0f / 12.0f);
    EXPECT_EQ(camera.ViewRect(), (Rect{4.0f, -6.5f, 12.0f, 9.0f}));
    const Vector3 left = camera.ScreenToWorld({0.0f, 300.0f});
    EXPECT_FLOAT_EQ(left.x, 4.0f);
    EXPECT_FLOAT_EQ(camera.WorldToScreen({16.0f, -2.0f, 0.0f}).x, 800.0f);

    Screen::SetSize(1400.0f, 600.0f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    EXPECT_EQ(camera.ViewRect(), (Rect{3.0f, -5.0f, 14.0f, 6.0f}));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    Camera& second = world.CreateObject("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &second);
    second.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(CameraTest, RefusesANonPositiveSize) {
    camera.SetOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.0f);
}

}  // namespace
}  // namespace engine
