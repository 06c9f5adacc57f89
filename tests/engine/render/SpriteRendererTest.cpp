// Where a sprite lands in the world and on the screen, and how it is cut from its texture.
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessTextureStore.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Uses an absolute tolerance, because corners that went through a rotation carry float rounding
// error and some expected values are zero.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Every test starts with a fresh world holding one object, at the origin until a test moves it,
// whose renderer shows a cut of a 400 x 200 texture.
class SpriteRendererTest : public ::testing::Test {
  protected:
    SpriteRendererTest() {
        // The size has to be added before the load, as the store gives null for a path it was not
        // told about.
        store.Add("cards.png", 400, 200);
        // 200 x 100 pixels at 100 per unit: 2 x 1 units.
        renderer.SetSprite({"card", store.Load("cards.png"), {100.0f, 50.0f, 200.0f, 100.0f}});
    }

    // The order of these members matters. The object is created in the world and the renderer on
    // the object, so each must be declared after the one it refers to. The constructor body then
    // finds all of them ready.
    HeadlessTextureStore store;
    World world;
    GameObject& object = world.CreateObject("card");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
};

// Runs the same sprite through six settings and compares all four world corners, so a wrong order
// of flip, scale, turn and move shows up as a displaced corner.
TEST_F(SpriteRendererTest, CornersFollowPivotRotationScaleAndFlip) {
    struct Case {
        const char* name;
        Vec2 pivot;
        float rotation;
        Vector3 scale;
        bool flipX, flipY;
        // The names are those of the unflipped sprite: a flip moves a corner but keeps its index,
        // so the first corner of "flipped across" lies on the right.
        std::array<Vec2, 4> corners;  // top-left, top-right, bottom-right, bottom-left
    };
    // Around (3, 3), the centred 2 x 1 sprite spans x 2 to 4 and y 2.5 to 3.5. A quarter turn
    // takes the top-left offset (-1, 0.5) to (-0.5, -1), hence (2.5, 2). A flip mirrors about the
    // pivot, not the middle: with the pivot at the bottom left, the top edge goes from y 4 to y 2
    // while the bottom edge stays at 3.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         0.0f,
         Vector3::One(),
         false,
         false,
         {{{2.0f, 3.5f}, {4.0f, 3.5f}, {4.0f, 2.5f}, {2.0f, 2.5f}}}},
        {"bottom-left pivot",
         {0.0f, 0.0f},
         0.0f,
         Vector3::One(),
         false,
         false,
         {{{3.0f, 4.0f}, {5.0f, 4.0f}, {5.0f, 3.0f}, {3.0f, 3.0f}}}},
        {"quarter turn",
         {0.5f, 0.5f},
         90.0f,
         Vector3::One(),
         false,
         false,
         {{{2.5f, 2.0f}, {2.5f, 4.0f}, {3.5f, 4.0f}, {3.5f, 2.0f}}}},
        {"scaled",
         {0.5f, 0.5f},
         0.0f,
         {2.0f, 3.0f, 1.0f},
         false,
         false,
         {{{1.0f, 4.5f}, {5.0f, 4.5f}, {5.0f, 1.5f}, {1.0f, 1.5f}}}},
        {"flipped across",
         {0.5f, 0.5f},
         0.0f,
         Vector3::One(),
         true,
         false,
         {{{4.0f, 3.5f}, {2.0f, 3.5f}, {2.0f, 2.5f}, {4.0f, 2.5f}}}},
        {"flipped up, pivot low",
         {0.0f, 0.0f},
         0.0f,
         Vector3::One(),
         false,
         true,
         {{{3.0f, 2.0f}, {5.0f, 2.0f}, {5.0f, 3.0f}, {3.0f, 3.0f}}}},
    };
    // Away from the origin, a turn or scale wrongly applied about the world's origin would give
    // other corners.
    object.GetTransform().SetPosition({3.0f, 3.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the pivot on a copy of the current sprite, which keeps texture and cut. Each
        // pass sets all five varied properties, so nothing carries over from the case before.
        Sprite sprite = renderer.GetSprite();
        sprite.pivot = c.pivot;
        renderer.SetSprite(sprite);
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.rotation});
        object.GetTransform().SetLocalScale(c.scale);
        renderer.SetFlipX(c.flipX);
        renderer.SetFlipY(c.flipY);
        const auto corners = renderer.WorldCorners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            ExpectNear(corners[i], c.corners[i]);
        }
    }
}

// The 2 x 1 sprite turned by 90 degrees about its centre is 1 wide and 2 high. The rectangle
// starts at its lowest x and y, so it runs from (-0.5, -1) to (0.5, 1).
TEST_F(SpriteRendererTest, BoundsEncloseATurnedSprite) {
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Rect bounds = renderer.Bounds();
    EXPECT_NEAR(bounds.x, -0.5f, 1e-4f);
    EXPECT_NEAR(bounds.y, -1.0f, 1e-4f);
    EXPECT_NEAR(bounds.width, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.height, 2.0f, 1e-4f);
}

TEST_F(SpriteRendererTest, DrawsOntoTheScreenWhereTheCameraShowsIt) {
    Screen::SetSize(800.0f, 600.0f);
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
    // The orthographic size is half the visible height: 600 pixels over 2 * 3 units make 100 per
    // unit.
    camera.SetOrthographicSize(3.0f);  // 100 screen pixels per unit, (0, 0) at the centre
    object.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    renderer.SetColor(Color::Red().WithAlpha(0.5f));

    const auto item = renderer.Draw(camera);
    ASSERT_TRUE(item.has_value());
    const auto& sprite = std::get<SpriteDraw>(*item);
    EXPECT_EQ(sprite.texture, store.Load("cards.png"));
    EXPECT_EQ(sprite.sourceRect, (Rect{100.0f, 50.0f, 200.0f, 100.0f}));
    EXPECT_EQ(sprite.color, Color::Red().WithAlpha(0.5f));
    // World (1, 1) is 100 pixels right of and 100 above the screen centre (400, 300). Screen y
    // grows downwards, so the centre is (500, 200), and the 200 x 100 pixel sprite spans x 400 to
    // 600 and y 150 to 250.
    const std::array<Vec2, 4> screen{
        {{400.0f, 150.0f}, {600.0f, 150.0f}, {600.0f, 250.0f}, {400.0f, 250.0f}}};
    // These are assertions rather than expectations because the loop below indexes four vertices.
    ASSERT_EQ(sprite.mesh.vertices.size(), 4u);
    ASSERT_EQ(sprite.mesh.TriangleCount(), 2u);
    // The cut is the middle of the texture: u from 0.25 to 0.75, v from 0.25 to 0.75.
    const std::array<Vec2, 4> uvs{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(sprite.corners[i], screen[i]);
        ExpectNear(sprite.mesh.vertices[i].position, screen[i]);
        ExpectNear(sprite.mesh.vertices[i].uv, uvs[i]);
    }
}

// The camera is there as in the drawing test, so the empty sprite is what leaves nothing to draw.
TEST_F(SpriteRendererTest, DrawsNothingWithoutATexture) {
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
    renderer.SetSprite({});
    EXPECT_FALSE(renderer.Draw(camera).has_value());
}

TEST(HeadlessTextureStore, KnowsOnlyTheSizesItWasGiven) {
    HeadlessTextureStore store;
    store.Add("a.png", 16, 8);
    const Texture* texture = store.Load("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 16);
    EXPECT_EQ(store.Load("a.png"), texture);
    // Adding a known path again updates the texture in place: the pointer loaded earlier stays
    // valid and shows the new width.
    store.Add("a.png", 32, 8);
    EXPECT_EQ(store.Load("a.png"), texture) << "a new size keeps the handle";
    EXPECT_EQ(texture->width, 32);
    // Capturing starts after the successful loads, so the single entry belongs to the missing
    // file.
    LogCapture capture;
    EXPECT_EQ(store.Load("missing.png"), nullptr);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST(HeadlessTextureStore, AnUnloadedTextureIsGoneUntilAddedAgain) {
    HeadlessTextureStore store;
    store.Add("a.png", 2, 3);
    EXPECT_TRUE(store.Unload("a.png"));
    EXPECT_FALSE(store.Has("a.png"));
    // The result tells whether there was something to unload, so a second call gives false.
    EXPECT_FALSE(store.Unload("a.png"));
    LogCapture capture;
    EXPECT_EQ(store.Load("a.png"), nullptr);
    store.Add("a.png", 2, 3);
    EXPECT_NE(store.Load("a.png"), nullptr);
}

}  // namespace
}  // namespace engine
