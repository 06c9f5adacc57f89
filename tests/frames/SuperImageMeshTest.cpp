// The overlay's mesh: the plain rectangle, or eight vertices and four bands round a hole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameLoop.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "frames/SuperImage.h"

namespace {

/// Lets the test fill the mesh in the overlay's own coordinates.
class MeshProbe : public SuperImage {
  public:
    // Fills a new mesh on each call, so the result reflects the hole, margin and rectangles as
    // they are at that moment.
    engine::Mesh Built() const {
        engine::Mesh mesh;
        PopulateMesh(mesh);
        return mesh;
    }
};

// Screen and canvas share one size, and the overlay stretches over the canvas with no size delta.
// Its own rectangle therefore runs from -640 to 640 and from -360 to 360, the numbers the tests
// expect. The panel is the overlay's sibling, not its child.
struct OverlayMeshRig {
    OverlayMeshRig() {
        engine::Screen::SetSize(1280.0f, 720.0f);
        canvas.SetReferenceResolution({1280.0f, 720.0f});
        auto& object = canvas.Object().CreateChild("overlay");
        rect = &object.AddComponent<engine::RectTransform>();
        rect->Stretch();
        rect->SetSizeDelta({});
        overlay = &object.AddComponent<MeshProbe>();
        overlay->SetColor(kDim);
        panel = &canvas.Object().CreateChild("panel").AddComponent<engine::RectTransform>();
    }

    // The four components differ, so a vertex colour with swapped channels would not compare
    // equal.
    static constexpr engine::Color kDim{0.1f, 0.2f, 0.3f, 0.6f};
    engine::GameLoop loop;
    // Must stay below loop: members are initialised in declaration order, and this one takes its
    // world from the loop.
    engine::Canvas& canvas = loop.GetWorld().CreateObject("ui").AddComponent<engine::Canvas>();
    engine::RectTransform* rect = nullptr;
    MeshProbe* overlay = nullptr;
    engine::RectTransform* panel = nullptr;
};

// Half the cross product of two edges, made positive so that winding does not matter. For corners
// (-640, -360), (-200, -150) and (200, -150) it is |440 * 210 - 840 * 210| / 2 = 42000.
float TriangleArea(const engine::Mesh& mesh, std::size_t triangle) {
    const engine::Vec2 a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const engine::Vec2 b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const engine::Vec2 c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
}

// A point is inside a triangle when it lies on the same side of all three edges, and both signs
// are accepted so either winding works. A point exactly on an edge counts as covered, so a probe
// meant to be uncovered has to lie strictly inside the hole.
bool Covers(const engine::Mesh& mesh, engine::Vec2 p) {
    const auto side = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const engine::Vec2 a = mesh.vertices[mesh.indices[3 * t]].position;
        const engine::Vec2 b = mesh.vertices[mesh.indices[3 * t + 1]].position;
        const engine::Vec2 c = mesh.vertices[mesh.indices[3 * t + 2]].position;
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            return true;
        }
    }
    return false;
}

TEST(SuperImageMesh, WithoutAHoleItIsThePlainRectangle) {
    OverlayMeshRig rig;
    const engine::Mesh mesh = rig.overlay->Built();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ASSERT_EQ(mesh.TriangleCount(), 2u);
    EXPECT_FLOAT_EQ(TriangleArea(mesh, 0) + TriangleArea(mesh, 1), 1280.0f * 720.0f);
    EXPECT_TRUE(Covers(mesh, {0.0f, 0.0f}));
    // One unit in from the top-left corner, which shows that the rectangle reaches the overlay's
    // edges.
    EXPECT_TRUE(Covers(mesh, {-639.0f, 359.0f}));
}

TEST(SuperImageMesh, BandsSurroundTheHoleInsetByTheMargin) {
    struct Case {
        const char* name;
        engine::Vec2 panelPivot;
        engine::Vec2 panelSize;
        Vector4 margin;  // left, top, right, bottom
        // The hole's expected left, bottom, right and top. Left and bottom margins are added,
        // right and top ones subtracted: a centred 400 x 300 panel with margin 10, 20, 30, 40
        // gives -200 + 10 = -190, -150 + 40 = -110, 200 - 30 = 170 and 150 - 20 = 130.
        float ix0, iy0, ix1, iy1;
    };
    // The panel's own rectangle is about its pivot, whatever its place on the canvas.
    const Case cases[] = {
        {"zero margin: the panel exactly",
         {0.5f, 0.5f},
         {400.0f, 300.0f},
         {},
         -200,
         -150,
         200,
         150},
        {"each edge its own inset",
         {0.5f, 0.5f},
         {400.0f, 300.0f},
         {10.0f, 20.0f, 30.0f, 40.0f},
         -190,
         -110,
         170,
         130},
        {"a negative margin widens the hole",
         {0.5f, 0.5f},
         {400.0f, 300.0f},
         {-5.0f, -5.0f, -5.0f, -5.0f},
         -205,
         -155,
         205,
         155},
        {"a panel pivoted at its corner",
         {0.0f, 0.0f},
         {100.0f, 50.0f},
         {1, 2, 3, 4},
         1,
         4,
         97,
         48},
    };
    // Two triangles per band, in the order bottom, right, top, left. Each band joins two
    // neighbouring outer corners to the two inner corners beside them, so no triangle spans the
    // hole.
    const std::vector<uint32_t> bands{0, 4, 7, 7, 3, 0, 7, 6, 2, 2, 3, 7,
                                      5, 1, 2, 2, 6, 5, 0, 1, 5, 5, 4, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayMeshRig rig;
        rig.panel->SetPivot(c.panelPivot);
        rig.panel->SetSizeDelta(c.panelSize);
        rig.panel->SetAnchoredPosition({300.0f, -100.0f});  // not read: local coordinates
        rig.overlay->UpdateVertices(rig.panel, c.margin);
        const engine::Mesh mesh = rig.overlay->Built();

        // Vertices 0 to 3 are the overlay's corners and 4 to 7 the hole's, both from bottom-left
        // through top-left and top-right to bottom-right. Inner vertex i + 4 thus pairs with outer
        // vertex i.
        const std::vector<engine::Vec2> corners{{-640, -360},   {-640, 360},    {640, 360},
                                                {640, -360},    {c.ix0, c.iy0}, {c.ix0, c.iy1},
                                                {c.ix1, c.iy1}, {c.ix1, c.iy0}};
        // The inner ring repeats the outer ring's corner values; they are not interpolated from
        // the hole's position.
        const std::vector<engine::Vec2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0},
                                            {0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Fatal on a mismatch, because the loop below indexes eight vertices.
        ASSERT_EQ(mesh.vertices.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(mesh.vertices[i].position, corners[i]) << "vertex " << i;
            EXPECT_EQ(mesh.vertices[i].uv, uvs[i]) << "vertex " << i;
            EXPECT_EQ(mesh.vertices[i].color, OverlayMeshRig::kDim) << "vertex " << i;
        }
        EXPECT_EQ(mesh.indices, bands);

        // The bands tile the screen less the hole, without overlapping.
        float area = 0.0f;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            area += TriangleArea(mesh, t);
        }
        const float hole = (c.ix1 - c.ix0) * (c.iy1 - c.iy0);
        // An overlap would raise the sum and a gap would lower it. With the uneven margins the
        // hole is 360 x 240, leaving 921600 - 86400 = 835200.
        EXPECT_FLOAT_EQ(area, 1280.0f * 720.0f - hole);
        // The hole's centre must be bare, while points half a unit past its left edge and
        // diagonally past its top-right corner must be covered.
        EXPECT_FALSE(Covers(mesh, {(c.ix0 + c.ix1) / 2.0f, (c.iy0 + c.iy1) / 2.0f}));
        EXPECT_TRUE(Covers(mesh, {c.ix0 - 0.5f, (c.iy0 + c.iy1) / 2.0f}));
        EXPECT_TRUE(Covers(mesh, {c.ix1 + 0.5f, c.iy1 + 0.5f}));
    }
}

// Only a change of revision is required, not a particular step. The call without arguments must
// keep the panel and margin given earlier, while a null panel removes the hole and brings back the
// four-vertex rectangle.
TEST(SuperImageMesh, UpdatingRebuildsTheMeshAndKeepsOrReplacesTheHole) {
    OverlayMeshRig rig;
    const uint64_t before = rig.overlay->Revision();
    rig.overlay->UpdateVertices(rig.panel, {1.0f, 2.0f, 3.0f, 4.0f});
    const uint64_t set = rig.overlay->Revision();
    EXPECT_NE(set, before);
    EXPECT_EQ(rig.overlay->Hole(), rig.panel);

    // The panel grows: asking again rebuilds from the same hole and margin.
    rig.panel->SetSizeDelta({200.0f, 200.0f});
    rig.overlay->UpdateVertices();
    EXPECT_NE(rig.overlay->Revision(), set);
    EXPECT_EQ(rig.overlay->Hole(), rig.panel);
    EXPECT_EQ(rig.overlay->Margin(), (Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    // Vertex 6 is the hole's top-right corner: the grown panel reaches 100 each way from its
    // centre, and the right and top margins leave 100 - 3 = 97 and 100 - 2 = 98.
    EXPECT_EQ(rig.overlay->Built().vertices[6].position, (engine::Vec2{97.0f, 98.0f}));

    rig.overlay->UpdateVertices(nullptr, {});
    EXPECT_EQ(rig.overlay->Built().vertices.size(), 4u);
}

}  // namespace
