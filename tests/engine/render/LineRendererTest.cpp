// The triangles a polyline is drawn with.
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "MeshGeometry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using test::Covers;
using test::TotalArea;

class LineRendererTest : public ::testing::Test {
  protected:
    // A width of 2 puts the edges one unit to either side of the points, which the coordinates in
    // the tests below assume.
    LineRendererTest() { line.SetWidth(2.0f); }

    // Must stay above the line, which is a reference to a component that this world creates during
    // initialisation.
    World world;
    LineRenderer& line = world.CreateObject("line").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, AStraightSegmentIsARectangleOfTheWidth) {
    line.SetPoints({{0.0f, 0.0f}, {4.0f, 0.0f}});
    line.SetColor(Color::Red());
    const Mesh mesh = line.Tessellate();
    ASSERT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_FLOAT_EQ(TotalArea(mesh), 8.0f);
    // The first two points lie exactly on corners of the rectangle, and Covers counts edges as
    // covered.
    for (const Vec2 inside : {Vec2{0.0f, 1.0f}, Vec2{4.0f, -1.0f}, Vec2{2.0f, 0.0f}}) {
        EXPECT_TRUE(Covers(mesh, inside)) << inside.x << "," << inside.y;
    }
    // The last two points lie just beyond the ends, so the line stops flat at its end points and
    // has no caps.
    for (const Vec2 outside : {Vec2{2.0f, 1.1f}, Vec2{-0.1f, 0.0f}, Vec2{4.1f, 0.0f}}) {
        EXPECT_FALSE(Covers(mesh, outside)) << outside.x << "," << outside.y;
    }
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.color, Color::Red());
    }
}

TEST_F(LineRendererTest, ABendIsClosedOnItsOutside) {
    // Right, then up: the outer corner of the bend is at (5, -1).
    line.SetPoints({{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 3.0f}});
    const Mesh mesh = line.Tessellate();
    // The bevel is the triangle (4, 0), (4, -1), (5, 0), which holds the points whose distances
    // right of 4 and below 0 add up to at most 1. Here 0.3 + 0.3 = 0.6 is inside, while 0.9 + 0.9
    // = 1.8 in the next check is outside.
    EXPECT_TRUE(Covers(mesh, {4.3f, -0.3f})) << "the bevel fills the gap between the quads";
    EXPECT_FALSE(Covers(mesh, {4.9f, -0.9f})) << "a bevel, not a mitre";
    EXPECT_TRUE(Covers(mesh, {4.0f, 3.0f}));
    EXPECT_FALSE(Covers(mesh, {2.0f, 2.0f}));
}

// A joint without a turn may still produce triangles, but they must not add area: 1 x 2 + 2 x 2 =
// 6.
TEST_F(LineRendererTest, CollinearPointsAddOnlyTheirLength) {
    line.SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 0.0f}});
    // Quads of 2 and 4; the wedges at the joint are flat.
    EXPECT_NEAR(TotalArea(line.Tessellate()), 6.0f, 1e-4f);
}

TEST_F(LineRendererTest, RepeatedAndTooFewPointsDrawNoDegenerateTriangles) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::size_t triangles;
    };
    // A repeated point must count once. The last case has three distinct points, so two segments
    // of two triangles each, plus two at the joint, make 6.
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {{1.0f, 1.0f}}, 0},
        {"one twice", {{1.0f, 1.0f}, {1.0f, 1.0f}}, 0},
        {"repeat inside", {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 2.0f}}, 6},
    };
    for (const Case& c : cases) {
        line.SetPoints(c.points);
        const Mesh mesh = line.Tessellate();
        EXPECT_EQ(mesh.TriangleCount(), c.triangles) << c.name;
        for (const Vertex& vertex : mesh.vertices) {
            // A segment of no length has no direction, and normalising it would divide zero by
            // zero. The NaN would then spread to the vertices.
            EXPECT_FALSE(std::isnan(vertex.position.x) || std::isnan(vertex.position.y)) << c.name;
        }
    }
}

TEST_F(LineRendererTest, DrawsInScreenPixelsThroughTheCamera) {
    // The screen size is shared state that the camera's projection depends on, so it is set before
    // drawing. The view is twice the orthographic size high: 600 / (2 x 3) = 100 pixels per unit.
    Screen::SetSize(800.0f, 600.0f);
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(3.0f);  // 100 px per unit, world (0, 0) at (400, 300)
    line.SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}});
    const auto item = line.Draw(camera);
    ASSERT_TRUE(item.has_value());
    const Mesh& mesh = std::get<MeshDraw>(*item).mesh;
    // One unit long and two wide gives 100 x 200 pixels, from y = 200 to y = 400. The points at
    // 390 and 410 lie on either side of the lower edge.
    EXPECT_NEAR(TotalArea(mesh), 100.0f * 200.0f, 1e-2f);
    EXPECT_TRUE(Covers(mesh, {450.0f, 390.0f}));
    EXPECT_FALSE(Covers(mesh, {450.0f, 410.0f}));

    // Without points there is no draw item, not an item with an empty mesh.
    line.SetPoints({});
    EXPECT_FALSE(line.Draw(camera).has_value());
}

}  // namespace
}  // namespace engine
