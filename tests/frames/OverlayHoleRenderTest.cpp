// The overlay drawn in software: dimmed around the top frame's panel, clear inside it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "FrameRig.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace engine {

/// Found by argument lookup, so failure messages show colours as numbers.
inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

}  // namespace engine

namespace frames_test {
namespace {

constexpr engine::Rgba kClear{255, 255, 255, 255};
constexpr engine::Rgba kDimmed{128, 128, 128, 255};  // white under half-transparent black

bool Close(engine::Rgba pixel, engine::Rgba expected) {
    const auto near = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

class OverlayHoleRenderTest : public ::testing::Test, protected FrameRig {
  protected:
    OverlayHoleRenderTest() {
        camera.SetBackgroundColor(engine::Color::White());
        // A's panel, 100 x 60 in the middle, spans pixels 110..209 x 90..149; its hole
        // starts 10 pixels in from the left.
        Frame('A').solidZoneMargin = {10.0f, 0.0f, 0.0f, 0.0f};
    }

    engine::Rgba Drawn(int x, int y) {
        screen->Render(world);
        return screen->PixelAt(x, y);
    }

    std::unique_ptr<engine::SoftwareCanvas> screen =
        engine::SoftwareCanvas::Create(int(kWidth), int(kHeight), engine::Resources::AssetDir());
    engine::Camera& camera = world.CreateObject("camera").AddComponent<engine::Camera>();
};

TEST_F(OverlayHoleRenderTest, DimsOutsideThePanelAndNotInsideIt) {
    ASSERT_TRUE(screen);
    EXPECT_PRED2(Close, Drawn(20, 20), kClear);  // no frame: no overlay

    hud->Show(Frame('A'), true, {}, false, false);
    struct Probe {
        const char* where;
        int x, y;
        engine::Rgba expected;
    };
    const Probe probes[] = {
        {"a corner of the screen", 5, 5, kDimmed},
        {"just above the panel", 160, 88, kDimmed},
        {"just right of the panel", 212, 120, kDimmed},
        {"in the panel's left margin", 115, 120, kDimmed},
        {"the panel's middle", 160, 120, kClear},
        {"inside the margin's edge", 123, 92, kClear},
        {"the panel's bottom-right corner", 208, 148, kClear},
    };
    for (const Probe& p : probes) {
        EXPECT_PRED2(Close, Drawn(p.x, p.y), p.expected) << p.where;
    }

    hud->Pop();
    EXPECT_PRED2(Close, Drawn(5, 5), kClear);
}

TEST_F(OverlayHoleRenderTest, DimsTheWholeScreenAroundACoveredFrameOnTopAgain) {
    ASSERT_TRUE(screen);
    hud->Show(Frame('A'), true, {}, false, false);
    hud->Show(Frame('B'), true, {}, false, false);
    hud->Pop();
    EXPECT_PRED2(Close, Drawn(160, 120), kDimmed);
}

}  // namespace
}  // namespace frames_test
