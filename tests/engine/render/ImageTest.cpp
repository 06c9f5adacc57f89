// The quad and texture coordinates of an image, whole and partly filled.
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <array>

#include "UiRig.h"
#include "engine/render/HeadlessTextureStore.h"

namespace engine {
namespace {

class ImageTest : public ::testing::Test, protected test::UiRig {
  protected:
    // The members are already built when this body runs. The texture has to be added to the store
    // before it can be loaded, and the sprite takes 100 of its 200 pixels in width, so u runs from
    // 0 to 0.5 for the whole image.
    ImageTest() {
        store.Add("bar.png", 200, 100);
        // The bar spans the left half of the texture; on screen 200 x 100 at (300, 250).
        image.SetSprite({"bar", store.Load("bar.png"), {0.0f, 0.0f, 100.0f, 100.0f}});
    }

    /// The drawn corners: top-left, top-right, bottom-right, bottom-left.
    std::array<Vertex, 4> DrawnQuad() const {
        // Returns a value, so a fatal assertion cannot be used here: those need a void function.
        // When nothing is drawn, the failure is recorded and a zeroed quad goes back to the
        // caller.
        const auto item = image.Draw();
        std::array<Vertex, 4> quad{};
        if (!item.has_value()) {
            ADD_FAILURE() << "nothing drawn";
            return quad;
        }
        const Mesh& mesh = std::get<MeshDraw>(*item).mesh;
        EXPECT_EQ(mesh.TriangleCount(), 2u);
        std::copy_n(mesh.vertices.begin(), 4, quad.begin());
        return quad;
    }

    HeadlessTextureStore store;
    // Declared before the image because members are initialised in this order and the image is
    // added to this element's object.
    RectTransform& rect = AddElement("bar", {0.5f, 0.5f}, {100.0f, 50.0f});
    Image& image = rect.Object().AddComponent<Image>();
};

// A partial fill must shrink the rectangle and its texture coordinates by the same share, or the
// picture would be squeezed instead of cut.
TEST_F(ImageTest, FillCutsTheQuadAndTheTextureAlike) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        ScreenRect screen;  // the drawn part
        Rect uv;            // of the texture, y down
    };
    // The first case sets an amount of 0.5 with no fill method, so the amount must be ignored. In
    // the others, half the width is 100 pixels and a u range of 0.25, half of the sprite's own
    // 0.5. Vertical filling starts at the bottom: with y down, the drawn part begins at 250 + 50 =
    // 300 and at v = 0.5.
    const Case cases[] = {
        {"whole", FillMethod::None, FillOrigin::Start, 0.5f, {300, 250, 200, 100}, {0, 0, 0.5f, 1}},
        {"left half",
         FillMethod::Horizontal,
         FillOrigin::Start,
         0.5f,
         {300, 250, 100, 100},
         {0, 0, 0.25f, 1}},
        {"right half",
         FillMethod::Horizontal,
         FillOrigin::End,
         0.5f,
         {400, 250, 100, 100},
         {0.25f, 0, 0.25f, 1}},
        {"bottom half",
         FillMethod::Vertical,
         FillOrigin::Start,
         0.5f,
         {300, 300, 200, 50},
         {0, 0.5f, 0.5f, 0.5f}},
        {"top half",
         FillMethod::Vertical,
         FillOrigin::End,
         0.5f,
         {300, 250, 200, 50},
         {0, 0, 0.5f, 0.5f}},
        {"clamped over",
         FillMethod::Horizontal,
         FillOrigin::Start,
         1.5f,
         {300, 250, 200, 100},
         {0, 0, 0.5f, 1}},
    };
    // One image serves all the cases. Each case sets method, origin and amount, so nothing carries
    // over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const auto quad = DrawnQuad();
        const ScreenRect s = c.screen;
        // Both arrays follow the corner order of DrawnQuad, so index i means the same corner in
        // position and texture.
        const std::array<Vec2, 4> corners{{{s.x, s.y},
                                           {s.x + s.width, s.y},
                                           {s.x + s.width, s.y + s.height},
                                           {s.x, s.y + s.height}}};
        const std::array<Vec2, 4> uvs{
            {c.uv.Min(), {c.uv.XMax(), c.uv.y}, c.uv.Max(), {c.uv.x, c.uv.YMax()}}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(quad[i].position.x, corners[i].x) << "corner " << i;
            EXPECT_FLOAT_EQ(quad[i].position.y, corners[i].y) << "corner " << i;
            EXPECT_FLOAT_EQ(quad[i].uv.x, uvs[i].x) << "corner " << i;
            EXPECT_FLOAT_EQ(quad[i].uv.y, uvs[i].y) << "corner " << i;
        }
    }
}

TEST_F(ImageTest, NothingIsDrawnAtFillZero) {
    image.SetFillMethod(FillMethod::Vertical);
    // A negative amount is stored as 0, and at 0 there is no draw item at all rather than a quad
    // without area.
    image.SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    EXPECT_FALSE(image.Draw().has_value());
}

TEST_F(ImageTest, CarriesItsTextureAndTintedColour) {
    image.SetColor(Color::Red().WithAlpha(0.5f));
    image.SetTint(Color::Gray());
    const auto item = image.Draw();
    ASSERT_TRUE(item.has_value());
    const auto& draw = std::get<MeshDraw>(*item);
    // Loading the same path again gives the same pointer, so the comparison is by identity.
    EXPECT_EQ(draw.texture, store.Load("bar.png"));
    // Colour and tint are multiplied channel by channel: red 1 x 0.5 = 0.5, green and blue stay 0,
    // and the alpha of 0.5 is kept.
    EXPECT_EQ(draw.mesh.vertices[0].color, (Color{0.5f, 0.0f, 0.0f, 0.5f}));
    EXPECT_FALSE(draw.clip.has_value());
}

TEST_F(ImageTest, AlphaIsTheColoursAlphaAndChangesTheRevision) {
    // Read before the change, since only a difference between the two numbers is promised, not the
    // size of the step.
    const uint64_t before = image.Revision();
    image.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.25f);
    EXPECT_NE(image.Revision(), before);
}

}  // namespace
}  // namespace engine
