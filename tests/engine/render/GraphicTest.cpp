// Graphics that fill their own mesh, and the plain coloured rectangle.
#include "engine/render/Graphic.h"

#include <gtest/gtest.h>

#include "MeshGeometry.h"
#include "UiRig.h"

namespace engine {
namespace {

using test::Covers;
using test::TotalArea;

/// A frame around a hole of `inset` reference pixels: four bands over eight vertices.
class FrameGraphic : public Cloneable<FrameGraphic, Graphic> {
  public:
    // At the rig's scale of two screen pixels per reference pixel, the default gives a band of 20
    // screen pixels.
    float inset = 10.0f;

  protected:
    // Works in the element's own coordinates, where y points up, and leaves the change to screen
    // pixels to Draw. Vertices 0 to 3 are the outer corners from bottom-left by way of top-left,
    // and 4 to 7 the hole's corners in the same order, so outer corner i faces inner corner i + 4.
    void PopulateMesh(Mesh& mesh) const override {
        const Rect r = GetRectTransform()->GetRect();
        const Color c = DrawColor();
        const float x0 = r.x, y0 = r.y, x1 = r.XMax(), y1 = r.YMax();
        const float ix0 = x0 + inset, iy0 = y0 + inset, ix1 = x1 - inset, iy1 = y1 - inset;
        for (const Vec2 p : {Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{ix0, iy0},
                             Vec2{ix0, iy1}, Vec2{ix1, iy1}, Vec2{ix1, iy0}}) {
            mesh.AddVertex(p, c);
        }
        // Two triangles make a band, in the order bottom, right, top, left. The bands meet along
        // the diagonals from outer to inner corners, so they neither overlap nor leave gaps, which
        // the area checks rely on.
        const uint32_t triangles[][3] = {{0, 4, 7}, {7, 3, 0}, {7, 6, 2}, {2, 3, 7},
                                         {5, 1, 2}, {2, 6, 5}, {0, 1, 5}, {5, 4, 0}};
        for (const auto& t : triangles) {
            mesh.AddTriangle(t[0], t[1], t[2]);
        }
    }
};

class GraphicTest : public ::testing::Test, protected test::UiRig {
  protected:
    // Centred on the 800 x 600 screen, 100 reference pixels become 200 screen pixels, from (300,
    // 200) to (500, 400). The rig is a base class, so its canvas exists before this member is
    // made.
    RectTransform& rect = AddElement("overlay", {0.5f, 0.5f}, {100.0f, 100.0f});
};

TEST_F(GraphicTest, ACustomMeshIsDrawnInScreenPixels) {
    auto& frame = rect.Object().AddComponent<FrameGraphic>();
    const auto item = frame.Draw();
    ASSERT_TRUE(item.has_value());
    const Mesh& mesh = std::get<MeshDraw>(*item).mesh;
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.TriangleCount(), 8u);
    // On screen 200 x 200 at (300, 200), with a 20 px band all round.
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{300.0f, 400.0f}));  // bottom-left
    // Vertex 6 is the inner corner at the right and top: 500 - 20 = 480 and 200 + 20 = 220, with y
    // now pointing down.
    EXPECT_EQ(mesh.vertices[6].position, (Vec2{480.0f, 220.0f}));  // hole's top-right
    // 40000 - 25600 = 14400. TotalArea counts overlaps twice, so overlapping bands would make the
    // sum too large.
    EXPECT_FLOAT_EQ(TotalArea(mesh), 200.0f * 200.0f - 160.0f * 160.0f);
    EXPECT_FALSE(Covers(mesh, {400.0f, 300.0f})) << "the hole stays empty";
    EXPECT_TRUE(Covers(mesh, {310.0f, 300.0f}));
}

TEST_F(GraphicTest, APlainGraphicIsItsRectangleInItsColour) {
    auto& plain = rect.Object().AddComponent<Graphic>();
    plain.SetColor(Color::Black().WithAlpha(0.6f));
    const auto item = plain.Draw();
    ASSERT_TRUE(item.has_value());
    const auto& draw = std::get<MeshDraw>(*item);
    EXPECT_EQ(draw.texture, nullptr);
    EXPECT_FLOAT_EQ(TotalArea(draw.mesh), 200.0f * 200.0f);
    // The built-in rectangle starts at the top-left, unlike FrameGraphic, which starts at the
    // bottom-left.
    EXPECT_EQ(draw.mesh.vertices[0].position, (Vec2{300.0f, 200.0f}));  // top-left
    EXPECT_EQ(draw.mesh.vertices[0].color, Color::Black().WithAlpha(0.6f));
}

TEST_F(GraphicTest, NothingIsDrawnWithoutARectTransform) {
    // The object is made straight in the world, not through AddElement, so it has no rectangle to
    // fill. Draw must answer with an empty optional.
    auto& loose = world.CreateObject("loose").AddComponent<Graphic>();
    EXPECT_FALSE(loose.Draw().has_value());
}

TEST_F(GraphicTest, ClonesKeepTheirMeshBuilder) {
    auto& frame = rect.Object().AddComponent<FrameGraphic>();
    // A value other than the default shows that the clone copies the field as well as the type.
    // The band is then 40 screen pixels wide and the hole 200 - 80 = 120.
    frame.inset = 20.0f;
    GameObject& copy = world.Instantiate(rect.Object(), &canvas.Object());
    const auto* cloned = copy.GetComponent<FrameGraphic>();
    ASSERT_NE(cloned, nullptr);
    const auto item = cloned->Draw();
    ASSERT_TRUE(item.has_value());
    EXPECT_FLOAT_EQ(TotalArea(std::get<MeshDraw>(*item).mesh), 200.0f * 200.0f - 120.0f * 120.0f);
}

}  // namespace
}  // namespace engine
