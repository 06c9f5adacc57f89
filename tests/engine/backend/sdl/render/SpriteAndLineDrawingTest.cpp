// World items on the software canvas: sprites through the camera, lines, and their order.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasRig.h"
#include "engine/log/Log.h"
#include "engine/render/HeadlessTextureStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// The checks count in pixels of a canvas whose centre is (160, 120), with 24 pixels to a world
// unit, so a sprite of scale 2 is 48 pixels wide.
class SpriteDrawingTest : public ::testing::Test, protected test::CanvasRig {
  protected:
    /// A sprite of the whole texture, one world unit square, at (x, y) and `scale` units.
    SpriteRenderer& AddSprite(const Texture* texture, float x, float y, float scale = 2.0f) {
        GameObject& object = world.CreateObject("sprite");
        object.GetTransform().SetPosition({x, y, 0.0f});
        object.GetTransform().SetLocalScale({scale, scale, 1.0f});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        // The side is also passed as the pixels per unit, which makes any square texture one unit
        // wide before scaling: 4 pixels at 4 per unit. A null texture gets 1, so that it is not
        // dereferenced and the size stays above zero.
        const float side = texture ? float(texture->width) : 1.0f;
        sprite.SetSprite({"sprite", texture, {0.0f, 0.0f, side, side}, side});
        return sprite;
    }
    const Texture* Pixel() { return canvas->Textures().Load("ui/pixel.png"); }
};

TEST_F(SpriteDrawingTest, ASpriteLandsWhereTheCameraShowsItsPosition) {
    camera.GetTransform().SetPosition({2.0f, 1.0f, -10.0f});
    AddSprite(Pixel(), 3.0f, 1.0f).SetColor(Color::Red());  // 1 unit right of the centre
    Draw();
    // 48 pixels square, centred 24 pixels right of the screen's centre (160, 120).
    EXPECT_EQ(At(184, 120), kRed);
    // The square reaches 24 pixels from its centre at 184. The checks look 22 pixels out for red
    // and 27 out for black, which leaves the edge itself free to round either way.
    EXPECT_EQ(At(184 - 22, 120 - 22), kRed);
    EXPECT_EQ(At(184 + 22, 120 + 22), kRed);
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {184 - 27, 120}, {184 + 27, 120}, {184, 120 - 27}, {184, 120 + 27}}) {
        EXPECT_EQ(At(x, y), kBlack) << x << ", " << y;
    }
}

TEST_F(SpriteDrawingTest, TheTintMultipliesTheTextureAndItsAlphaBlendsOverTheBackground) {
    struct Case {
        Color tint;
        Rgba expected;
    };
    // The sprite's picture is plain white, so the tint shows unchanged: 0.5 becomes 128 of 255. At
    // an alpha of 0.5 the red and the blue background each give about half.
    const Case cases[] = {
        {Color::White(), kWhite},
        {{0.0f, 1.0f, 0.0f, 1.0f}, kGreen},
        {{1.0f, 0.5f, 0.0f, 1.0f}, {255, 128, 0, 255}},
        {{1.0f, 0.0f, 0.0f, 0.5f}, {128, 0, 127, 255}},  // half red over the blue background
        {Color::Clear(), kBlue},
    };
    camera.SetBackgroundColor(Color::Blue());
    SpriteRenderer& sprite = AddSprite(Pixel(), 0.0f, 0.0f);
    // Upright sprites are copied and turned ones drawn as triangles: both must tint.
    for (float rotation : {0.0f, 30.0f}) {
        sprite.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
        for (const Case& c : cases) {
            sprite.SetColor(c.tint);
            Draw();
            // The centre stays covered at either rotation, so the same pixel serves for both ways
            // of drawing.
            const Rgba drawn = At(160, 120);
            EXPECT_TRUE(test::Near(drawn, c.expected))
                << drawn << " for " << c.expected << " turned " << rotation;
        }
    }
}

TEST_F(SpriteDrawingTest, AScaledSpriteLooksTheSameOnceItHasBeenDrawnAtItsSizeBefore) {
    struct Case {
        Color tint;
        float x, y, scale;
    };
    const Case cases[] = {
        {Color::White(), 0.0f, 0.0f, 1.0f},
        {Color::White(), 0.3f, -0.45f, 1.37f},
        {{1.0f, 0.5f, 0.2f, 1.0f}, 0.1f, 0.2f, 0.8f},
        {{1.0f, 1.0f, 1.0f, 0.4f}, -0.2f, 0.0f, 1.1f},
    };
    camera.SetBackgroundColor(Color::Blue());
    const Texture* atlas = canvas->Textures().Load("themes/animals/cards.png");
    ASSERT_NE(atlas, nullptr);
    GameObject& object = world.CreateObject("card");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite({"card", atlas, {96.0f, 0.0f, 96.0f, 112.0f}, 28.0f});  // 4 x 4 units
    // Copies a block of 140 x 140 pixels around the middle of the screen. A copy is needed because
    // the next Draw overwrites the canvas.
    const auto region = [this] {
        std::vector<Rgba> pixels;
        for (int y = 50; y < 190; ++y) {
            for (int x = 90; x < 230; ++x) {
                pixels.push_back(At(x, y));
            }
        }
        return pixels;
    };
    for (const Case& c : cases) {
        object.GetTransform().SetPosition({c.x, c.y, 0.0f});
        object.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        sprite.SetColor(c.tint);
        Draw();  // the first frame at a size scales the cut directly
        const std::vector<Rgba> first = region();
        // The second frame at this size is the first that can use a kept scaled copy, and the
        // third draws with that copy already made. Both must look like the direct draw, give or
        // take 2 in a channel.
        Draw();
        Draw();
        const std::vector<Rgba> later = region();
        int mismatches = 0;
        // Counts the mismatches instead of expecting each pixel, so a failing case reports once
        // and not up to 19,600 times.
        for (std::size_t i = 0; i < first.size(); ++i) {
            mismatches += test::Near(first[i], later[i], 2) ? 0 : 1;
        }
        EXPECT_EQ(mismatches, 0) << "scale " << c.scale << " alpha " << c.tint.a;
    }
}

TEST_F(SpriteDrawingTest, RotationAndFlipsMoveTheTexturesQuarters) {
    struct Case {
        const char* name;
        float rotation;  // degrees about z, anticlockwise on the screen
        bool flipX;
        bool flipY;
        Rgba topLeft, topRight, bottomRight, bottomLeft;
    };
    // The colours are listed clockwise from the top left. An anticlockwise quarter turn brings the
    // top right corner to the top left, so green comes first and each other colour moves along by
    // one place.
    const Case cases[] = {
        {"upright", 0.0f, false, false, kRed, kGreen, kBlue, kWhite},
        {"quarter turn", 90.0f, false, false, kGreen, kBlue, kWhite, kRed},
        {"half turn", 180.0f, false, false, kBlue, kWhite, kRed, kGreen},
        {"flip x", 0.0f, true, false, kGreen, kRed, kWhite, kBlue},
        {"flip y", 0.0f, false, true, kWhite, kBlue, kGreen, kRed},
    };
    const Texture* quarters = canvas->Textures().Load(test::WriteQuartersPng(folder).string());
    ASSERT_NE(quarters, nullptr);
    SpriteRenderer& sprite = AddSprite(quarters, 0.0f, 0.0f, 4.0f);  // 96 pixels square
    for (const Case& c : cases) {
        // Rotation and both flips are set for each case, as the one sprite is reused and would
        // keep those of the case before.
        sprite.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.rotation});
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        Draw();
        // The middle of each quarter, 24 pixels from the centre along both axes.
        EXPECT_EQ(At(136, 96), c.topLeft) << c.name;
        EXPECT_EQ(At(184, 96), c.topRight) << c.name;
        EXPECT_EQ(At(184, 144), c.bottomRight) << c.name;
        EXPECT_EQ(At(136, 144), c.bottomLeft) << c.name;
    }
}

// The first sprite spans x 136 to 184. The second is centred half a unit, 12 pixels, further right
// and spans 148 to 196. So 140 meets only the first, 164 both and 190 only the second.
TEST_F(SpriteDrawingTest, ALaterSpriteCoversAnEarlierOne) {
    AddSprite(Pixel(), 0.0f, 0.0f).SetColor(Color::Red());
    AddSprite(Pixel(), 0.5f, 0.0f).SetColor(Color::Green());
    Draw();
    EXPECT_EQ(At(160 - 20, 120), kRed);    // only the first one is here
    EXPECT_EQ(At(160 + 4, 120), kGreen);   // both; the second on top
    EXPECT_EQ(At(160 + 30, 120), kGreen);  // only the second
}

TEST_F(SpriteDrawingTest, ABadTexturePathLogsAnErrorAndDrawsNothing) {
    LogCapture log;
    const Texture* missing = canvas->Textures().Load("ui/no_such_picture.png");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ui/no_such_picture.png"));
    // A sprite without a texture must leave the background as it is, rather than show a plain box
    // in its tint.
    AddSprite(missing, 0.0f, 0.0f).SetColor(Color::Red());
    Draw();
    EXPECT_EQ(At(160, 120), kBlack);
}

// This texture has the same name and size as one the canvas could load itself. A lookup by name
// would draw it in red; black shows that the texture has to come from the canvas's own store.
TEST_F(SpriteDrawingTest, ATextureFromAnotherStoreDrawsNothing) {
    HeadlessTextureStore other;
    other.Add("ui/pixel.png", 4, 4);
    AddSprite(other.Load("ui/pixel.png"), 0.0f, 0.0f).SetColor(Color::Red());
    Draw();
    EXPECT_EQ(At(160, 120), kBlack);
}

class LineDrawingTest : public ::testing::Test, protected test::CanvasRig {};

TEST_F(LineDrawingTest, ALineCoversThePixelsAlongItAndNoneFarOff) {
    struct Case {
        const char* name;
        Vec2 from, to;  // world units
    };
    const Case cases[] = {
        {"across", {-3.0f, 0.0f}, {3.0f, 0.0f}},
        {"down", {0.0f, 3.0f}, {0.0f, -3.0f}},
        {"diagonal", {-3.0f, -3.0f}, {3.0f, 3.0f}},
        {"off centre", {1.0f, 2.0f}, {5.0f, 1.0f}},
    };
    auto& line = world.CreateObject("line").AddComponent<LineRenderer>();
    line.SetColor(Color::Red());
    line.SetWidth(0.5f);  // 12 pixels
    // Takes the line's ends to pixels through the camera, so the samples follow its scale and its
    // upward y axis. The parameter `world` hides the fixture's member of that name inside the
    // lambda.
    const auto screen = [this](Vec2 world) {
        const ScreenPoint p = camera.WorldToScreen({world.x, world.y, 0.0f});
        return Vec2{p.x, p.y};
    };
    for (const Case& c : cases) {
        line.SetPoints({c.from, c.to});
        Draw();
        const Vec2 a = screen(c.from);
        const Vec2 b = screen(c.to);
        const Vec2 along = b - a;
        const float length = std::hypot(along.x, along.y);
        // A unit vector at right angles to the line, so that `side` below counts in pixels. It
        // needs two different ends, as the length would otherwise be zero.
        const Vec2 normal{-along.y / length, along.x / length};
        // Takes nine samples, from 0.1 to 0.9. The bound lies halfway to the next step so that
        // rounding in the repeated addition can neither drop the last nor add a tenth.
        for (float t = 0.1f; t < 0.95f; t += 0.1f) {
            const Vec2 on = a + along * t;
            EXPECT_EQ(At(int(on.x), int(on.y)), kRed) << c.name << " at " << t;
            // The line reaches 6 pixels to each side of its middle, so 12 pixels out is 6 clear of
            // its edge.
            for (float side : {-12.0f, 12.0f}) {
                const Vec2 off = on + normal * side;
                EXPECT_EQ(At(int(off.x), int(off.y)), kBlack) << c.name << " beside " << t;
            }
        }
        // Goes 12 pixels past the end along the line. For "across" the end is at x 232 and the
        // check at 244, so an end that ran on that far would fail.
        const Vec2 beyond = b + along * (12.0f / length);
        EXPECT_EQ(At(int(beyond.x), int(beyond.y)), kBlack) << c.name << " past its end";
    }
}

}  // namespace
}  // namespace engine
