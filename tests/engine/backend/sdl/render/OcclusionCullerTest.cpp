// Which draws of a frame lie wholly under a later opaque rectangle.
#include "engine/backend/sdl/render/OcclusionCuller.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// An untextured rectangle; opaque ones are the covers of these tests.
DrawItem Box(float x, float y, float width, float height, float alpha = 1.0f) {
    const Color color{1.0f, 1.0f, 1.0f, alpha};
    MeshDraw draw;
    draw.mesh.AddQuad({{x, y}, color, {0, 0}}, {{x + width, y}, color, {1, 0}},
                      {{x + width, y + height}, color, {1, 1}}, {{x, y + height}, color, {0, 1}});
    return draw;
}

// Reads the box back from the corners that Box put in: vertex 0 is the top left and vertex 2 the
// bottom right, so this holds only while AddQuad keeps the vertices in the order given. Texts and
// draws with an alpha below 1 give no box and so cannot cover anything.
std::optional<Rect> OpaqueBoxOf(const DrawItem& item) {
    const auto* draw = std::get_if<MeshDraw>(&item);
    if (draw == nullptr || draw->mesh.vertices.front().color.a < 1.0f) {
        return std::nullopt;
    }
    const Vec2 min = draw->mesh.vertices[0].position;
    const Vec2 max = draw->mesh.vertices[2].position;
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

// Answers with one flag for each item, in drawing order. The 1.0f is the margin by which a draw
// must lie inside a cover.
std::vector<bool> HiddenOf(const std::vector<DrawItem>& items) {
    return OcclusionCuller::Hidden(items, OpaqueBoxOf, 1.0f);
}

TEST(OcclusionCuller, OnlyWhatLiesWhollyUnderALaterOpaqueCoverIsHidden) {
    const DrawItem panel = Box(100, 100, 300, 200);
    struct Case {
        const char* name;
        DrawItem under;
        bool hidden;
    };
    // The panel spans 100 to 400 across and 100 to 300 down. The second case spans 102 to 398, 2
    // inside each edge, and is hidden; the third starts 0.5 inside the left edge, less than the
    // margin of 1, and stays.
    const Case cases[] = {
        {"well inside", Box(150, 150, 50, 50), true},
        {"inside by more than the margin", Box(102, 102, 296, 196), true},
        {"within the margin of an edge", Box(100.5f, 150, 50, 50), false},
        {"peeking out on the right", Box(380, 150, 50, 50), false},
        {"larger than the cover", Box(50, 50, 400, 300), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HiddenOf({c.under, panel}), (std::vector<bool>{c.hidden, false})) << c.name;
    }
}

TEST(OcclusionCuller, ACoverHidesNothingDrawnAfterItNorThroughSeeThroughPixels) {
    const DrawItem card = Box(150, 150, 50, 50);
    EXPECT_EQ(HiddenOf({Box(100, 100, 300, 200), card}), (std::vector<bool>{false, false}));
    EXPECT_EQ(HiddenOf({card, Box(100, 100, 300, 200, 0.6f)}), (std::vector<bool>{false, false}));
}

TEST(OcclusionCuller, SmallCoversAndTextsAreLeftAlone) {
    // Inside a cover too small to pay for the checks.
    EXPECT_EQ(HiddenOf({Box(10, 10, 20, 20), Box(0, 0, 90, 90)}),
              (std::vector<bool>{false, false}));
    TextDraw text;
    text.rect = {150, 150, 50, 20};
    EXPECT_EQ(HiddenOf({text, Box(100, 100, 300, 200)}), (std::vector<bool>{false, false}));
}

// The first box (120 to 140) lies inside both the second (110 to 260) and the third (100 to 400 by
// 100 to 300), and the second lies inside the third. The last starts at x 500, clear of them all.
TEST(OcclusionCuller, AnyLaterCoverHidesAndHiddenDrawsAreNoCovers) {
    const std::vector<DrawItem> items{Box(120, 120, 20, 20), Box(110, 110, 150, 150),
                                      Box(100, 100, 300, 200), Box(500, 100, 200, 200)};
    EXPECT_EQ(HiddenOf(items), (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace engine
