// Which meshes may be drawn as four filled bands around a hole instead of triangles.
#include "engine/backend/sdl/render/UprightFrame.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// (0, 0) .. (100, 60) around the hole (20, 10) .. (70, 40), as a dimmed screen around a
/// panel is made: the outer corners 0-3, the hole's 4-7, two triangles for each band.
Mesh Frame() {
    Mesh mesh;
    const Color dim{0.0f, 0.0f, 0.0f, 0.5f};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 60}, Vec2{100, 60}, Vec2{100, 0}, Vec2{20, 10},
                              Vec2{20, 40}, Vec2{70, 40}, Vec2{70, 10}}) {
        mesh.AddVertex(corner, dim);
    }
    // Six indices make one band, in the order top, right, bottom, left. Each band is a trapezium
    // between an outer side and the hole's side facing it: 0, 4, 7, 3 is the top one.
    mesh.indices = {0, 4, 7, 7, 3, 0, 7, 6, 2, 2, 3, 7, 5, 1, 2, 2, 6, 5, 0, 1, 5, 5, 4, 0};
    return mesh;
}

TEST(UprightFrame, ARectangleAroundAHoleGivesBothAndItsColour) {
    const auto frame = FindUprightFrame(Frame());
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->outer, (Rect{0, 0, 100, 60}));
    // A Rect holds position and size, so the hole from (20, 10) to (70, 40) has width 50 and
    // height 30.
    EXPECT_EQ(frame->hole, (Rect{20, 10, 50, 30}));
    EXPECT_EQ(frame->color, (Color{0.0f, 0.0f, 0.0f, 0.5f}));
    // Top and bottom take the full width, left and right only the hole's height. The bands thus
    // never overlap, which would darken a half transparent colour twice: their areas add up to
    // 4500 = 100 * 60 - 50 * 30.
    const std::array<Rect, 4> bands{Rect{0, 0, 100, 10}, Rect{0, 40, 100, 20}, Rect{0, 10, 20, 30},
                                    Rect{70, 10, 30, 30}};
    EXPECT_EQ(frame->Bands(), bands);
}

TEST(UprightFrame, MeshesThatDoNotCoverTheFrameOnceAreLeftToTheTriangles) {
    struct Case {
        const char* name;
        void (*change)(Mesh&);
    };
    const Case cases[] = {
        {"a band missing", [](Mesh& m) { m.indices.resize(18); }},
        {"a band drawn twice",
         [](Mesh& m) {
             m.indices.insert(m.indices.end(), {0, 4, 7, 7, 3, 0});
         }},
        {"the hole filled instead of a band",
         [](Mesh& m) {
             // Indices 6 to 11 were the right band and now cover the hole. The count stays at 24,
             // so counting triangles is not enough to tell this mesh from a frame.
             m.indices[6] = 4, m.indices[7] = 5, m.indices[8] = 6;
             m.indices[9] = 6, m.indices[10] = 7, m.indices[11] = 4;
         }},
        {"a hole corner moved off the rectangle",
         [](Mesh& m) {
             // Corner 6 was (70, 40). Moved, it no longer shares its x with corner 7 or its y with
             // corner 5.
             m.vertices[6].position = {72, 41};
         }},
        {"two colours", [](Mesh& m) { m.vertices[2].color = Color::Red(); }},
        {"no hole", [](Mesh& m) { m.vertices.resize(4), m.indices = {0, 1, 2, 2, 3, 0}; }},
    };
    for (const Case& c : cases) {
        Mesh mesh = Frame();
        c.change(mesh);
        EXPECT_FALSE(FindUprightFrame(mesh).has_value()) << c.name;
    }
}

}  // namespace
}  // namespace engine
