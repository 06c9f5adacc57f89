// Which meshes may be drawn as one rectangle copy instead of triangles.
#include "engine/backend/sdl/render/UprightQuad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Corners top-left, top-right, bottom-right, bottom-left of (10, 20) .. (50, 80), showing
/// the texture's (0.25, 0.5) .. (0.75, 1) in red, as two triangles through the main diagonal.
Mesh Rectangle() {
    Mesh mesh;
    const Color red = Color::Red();
    // The corners go round the rectangle, so vertices 0 and 2 are opposite each other, as are 1
    // and 3. The tests below rely on these numbers.
    mesh.AddQuad({{10, 20}, red, {0.25f, 0.5f}}, {{50, 20}, red, {0.75f, 0.5f}},
                 {{50, 80}, red, {0.75f, 1.0f}}, {{10, 80}, red, {0.25f, 1.0f}});
    return mesh;
}

TEST(UprightQuad, AnUprightRectangleGivesItsPlaceTextureCutAndColour) {
    const auto quad = FindUprightQuad(Rectangle());
    ASSERT_TRUE(quad.has_value());
    EXPECT_EQ(quad->position, (Rect{10, 20, 40, 60}));
    // Position and size again: the cut from 0.25 to 0.75 across and 0.5 to 1 down is 0.5 by 0.5.
    EXPECT_EQ(quad->uv, (Rect{0.25f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(quad->color, Color::Red());
}

TEST(UprightQuad, TheOtherDiagonalAndAnyVertexOrderAreFound) {
    Mesh mesh = Rectangle();
    // These triangles share the diagonal from 1 to 3 instead of the one from 0 to 2.
    mesh.indices = {1, 2, 3, 3, 0, 1};
    EXPECT_TRUE(FindUprightQuad(mesh).has_value());
    // Swapping whole vertices keeps each corner with its texture point, so the picture is
    // unchanged, but the corners now start at the bottom right and run round the other way.
    std::swap(mesh.vertices[0], mesh.vertices[2]);
    mesh.indices = {0, 1, 2, 2, 3, 0};
    EXPECT_TRUE(FindUprightQuad(mesh).has_value());
}

TEST(UprightQuad, MeshesThatAreNotOneUprightRectangleAreLeftToTheTriangles) {
    struct Case {
        const char* name;
        void (*change)(Mesh&);
    };
    // Each change breaks one condition for a plain copy. The mirrored cases swap only texture
    // points, so the picture no longer runs the same way as the place. {0, 1, 2, 0, 1, 3} overlaps
    // itself along one side, and {0, 0, 1, 2, 2, 3} has two triangles without area.
    const Case cases[] = {
        {"turned",
         [](Mesh& m) {
             // The top right corner was (50, 20), so it now lines up with neither neighbour.
             m.vertices[1].position = {52, 22};
         }},
        {"mirrored across", [](Mesh& m) { std::swap(m.vertices[0].uv, m.vertices[1].uv); }},
        {"mirrored down", [](Mesh& m) { std::swap(m.vertices[0].uv, m.vertices[3].uv); }},
        {"two colours", [](Mesh& m) { m.vertices[2].color = Color::Blue(); }},
        {"triangles sharing a side", [](Mesh& m) { m.indices = {0, 1, 2, 0, 1, 3}; }},
        {"a flat triangle", [](Mesh& m) { m.indices = {0, 0, 1, 2, 2, 3}; }},
        {"an index past the vertices", [](Mesh& m) { m.indices[5] = 4; }},
        {"a third triangle", [](Mesh& m) { m.AddTriangle(0, 1, 2); }},
        {"no area",
         [](Mesh& m) {
             for (Vertex& v : m.vertices) {
                 // With all corners at x = 10 the width is 0.
                 v.position.x = 10;
             }
         }},
    };
    for (const Case& c : cases) {
        Mesh mesh = Rectangle();
        c.change(mesh);
        EXPECT_FALSE(FindUprightQuad(mesh).has_value()) << c.name;
    }
}

}  // namespace
}  // namespace engine
