// Laying UI elements out in reference pixels and finding them on the screen.
#include "engine/render/RectTransform.h"

#include <gtest/gtest.h>

#include "UiRig.h"

namespace engine {
namespace {

using test::ExpectRect;

TEST(CanvasScale, TheWholeReferenceLayoutFitsOnTheScreen) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 size;  // the canvas in reference pixels
    };
    const Case cases[] = {
        {{720.0f, 1280.0f}, 1.0f, {720.0f, 1280.0f}},
        {{1440.0f, 2560.0f}, 2.0f, {720.0f, 1280.0f}},
        {{1440.0f, 1280.0f}, 1.0f, {1440.0f, 1280.0f}},  // wider: taller axis rules
        {{720.0f, 2560.0f}, 1.0f, {720.0f, 2560.0f}},    // taller: width rules
        {{360.0f, 1280.0f}, 0.5f, {720.0f, 2560.0f}},
    };
    World world;
    Canvas& canvas = world.CreateObject("canvas").AddComponent<Canvas>();
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    for (const Case& c : cases) {
        Screen::SetSize(c.screen.x, c.screen.y);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(canvas.Size(), c.size) << c.screen.x << "x" << c.screen.y;
    }
}

class RectTransformTest : public ::testing::Test, protected test::UiRig {};

TEST_F(RectTransformTest, PinnedElementsSitAtTheirAnchorOnTheScreen) {
    // 400 x 300 reference pixels on 800 x 600 screen pixels; y is flipped on the screen.
    struct Case {
        Vec2 anchor;
        Vec2 position;
        ScreenRect screen;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 500.0f, 100.0f, 100.0f}},      // bottom-left
        {{1.0f, 1.0f}, {0.0f, 0.0f}, {700.0f, 0.0f, 100.0f, 100.0f}},      // top-right
        {{0.5f, 0.5f}, {0.0f, 0.0f}, {350.0f, 250.0f, 100.0f, 100.0f}},    // centre
        {{0.5f, 0.5f}, {10.0f, 20.0f}, {370.0f, 210.0f, 100.0f, 100.0f}},  // moved right, up
    };
    for (const Case& c : cases) {
        RectTransform& rect = AddElement("e", c.anchor, {50.0f, 50.0f}, c.position);
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
        ExpectRect(rect.GetScreenRect(), c.screen);
    }
}

TEST_F(RectTransformTest, StretchedElementsFollowTheirParentWithSizeDelta) {
    RectTransform& panel = AddElement("panel", {0.5f, 0.5f}, {200.0f, 100.0f});
    RectTransform& inner = AddElement(panel.Object(), "inner", {0.5f, 0.5f}, {0.0f, 0.0f});
    inner.Stretch();
    inner.SetSizeDelta({-20.0f, -20.0f});  // a 10 px margin all round
    const Rect canvasRect = inner.CanvasRect();
    EXPECT_EQ(canvasRect, (Rect{110.0f, 110.0f, 180.0f, 80.0f}));
    ExpectRect(inner.GetScreenRect(), {220.0f, 220.0f, 360.0f, 160.0f});
}

TEST_F(RectTransformTest, LocalCoordinatesAreAboutThePivot) {
    RectTransform& rect = AddElement("e", {0.0f, 0.0f}, {40.0f, 20.0f}, {100.0f, 100.0f});
    rect.SetPivot({0.25f, 0.5f});
    EXPECT_EQ(rect.GetRect(), (Rect{-10.0f, -10.0f, 40.0f, 20.0f}));
    // The pivot is at (100, 100) in the canvas: screen (200, 600 - 200).
    EXPECT_EQ(rect.LocalToScreen({0.0f, 0.0f}), (ScreenPoint{200.0f, 400.0f}));
    EXPECT_EQ(rect.LocalToScreen({-10.0f, 10.0f}), (ScreenPoint{180.0f, 380.0f}));
}

TEST_F(RectTransformTest, TheCanvasObjectCoversTheWholeCanvas) {
    auto& own = canvas.Object().AddComponent<RectTransform>();
    ExpectRect(own.GetScreenRect(), {0.0f, 0.0f, 800.0f, 600.0f});
}

}  // namespace
}  // namespace engine
