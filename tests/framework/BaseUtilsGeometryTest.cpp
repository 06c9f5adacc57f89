// Segment intersection, collider outlines, collision points and rotation about a pivot.
#include "framework/BaseUtilsGeometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Collider2D.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;
using engine::Vec2;
using engine::Vector3;

// Checks the plane geometry helpers with small figures whose results can be worked out by hand.
// Segment intersection is tested on bare points, then box and polygon colliders placed in a world
// are turned into outlines, and finally two colliders are tested for the point where their
// outlines cross. The order of an outline's edges matters throughout, because the collision point
// is taken from the first pair of edges that meets. Output points are filled with (9, 9) in the
// tables, a value that no case expects, so a result that was not written stands out.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Quarter turns go through floating-point sines and cosines, so points are compared within a
// tolerance and not exactly.
void ExpectNearPoint(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

void ExpectNearPoint(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Edge i must run from corner i to the next one, and the last edge back to the first corner. This
// fixes the starting corner and the direction as well as the shape. A single corner gives (0 + 1)
// % 1 = 0, an edge from the point to itself.
void ExpectOutline(const std::optional<std::vector<BaseUtils::LineSegment2D>>& edges,
                   const std::vector<Vec2>& corners) {
    // A fatal failure leaves just this helper, which is enough to keep the lines below from
    // reading an empty optional or past the end of the edges.
    ASSERT_TRUE(edges.has_value());
    ASSERT_EQ(edges->size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNearPoint((*edges)[i].p1, corners[i]);
        ExpectNearPoint((*edges)[i].p2, corners[(i + 1) % corners.size()]);
    }
}

TEST(BaseUtilsGeometry, SegmentsMeetOnlyWhereTheyCrossOrOverlapWhenAllowed) {
    struct Case {
        const char* name;
        Vec2 p, p2, q, q2;
        bool overlapCounts;
        bool meets;
        Vec2 at;
    };
    // An overlap that counts returns true but leaves the point at (0, 0), so a true result does
    // not always come with a meeting point. In "lines cross past an end" the two lines meet at
    // (1.5, 1.5), which lies beyond (1, 1) on the first segment and beyond (2, 1) on the second,
    // so the segments do not meet.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, false, true, {1, 1}},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, true, false, {0, 0}},
        {"overlap counted", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, true, {0, 0}},
        {"overlap not counted", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, {0, 0}},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, true, false, {0, 0}},
        {"collinear apart, not counted", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, false, {0, 0}},
        // Only the second projection test sees that q–q2 contains p–p2.
        {"contained", {1, 0}, {2, 0}, {0, 0}, {3, 0}, true, true, {0, 0}},
        {"touching ends", {0, 0}, {1, 1}, {1, 1}, {2, 0}, false, true, {1, 1}},
        {"lines cross past an end", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, false, {0, 0}},
        {"not a number", {0, 0}, {kNaN, 1}, {0, 1}, {1, 0}, true, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 intersection{9, 9};  // every call starts from (0, 0)
        EXPECT_EQ(
            BaseUtils::LineSegmentIntersect(c.p, c.p2, c.q, c.q2, intersection, c.overlapCounts),
            c.meets);
        ExpectNearPoint(intersection, c.at);
        Vec2 fromSegments{9, 9};
        // The overload taking two segments must agree with the one taking four points, in its
        // result and in the point it writes.
        EXPECT_EQ(BaseUtils::LineSegmentIntersect({c.p, c.p2}, {c.q, c.q2}, fromSegments,
                                                  c.overlapCounts),
                  c.meets);
        ExpectNearPoint(fromSegments, intersection);
    }
}

// The first case turns the offset from the pivot: (2, 1) less (1, 1) is (1, 0), which a quarter
// turn about z makes (0, 1), and adding the pivot gives (1, 2). The last case fixes the order of z
// and x: with x first, (1, 0, 0) would stay on its axis and end at (0, 1, 0).
TEST(BaseUtilsGeometry, RotationTurnsAboutThePivotZThenXThenY) {
    ExpectNearPoint(BaseUtils::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90}), {1, 2, 0});
    ExpectNearPoint(BaseUtils::RotatePointAroundPivot({0, 1, 0}, {}, {90, 0, 0}), {0, 0, 1});
    ExpectNearPoint(BaseUtils::RotatePointAroundPivot({0, 0, 1}, {}, {0, 90, 0}), {1, 0, 0});
    // z first: (1, 0, 0) goes to (0, 1, 0), which x then lifts to (0, 0, 1).
    ExpectNearPoint(BaseUtils::RotatePointAroundPivot({1, 0, 0}, {}, {90, 0, 90}), {0, 0, 1});
}

/// An outline the helpers do not know.
class OvalCollider : public engine::Collider2D {
  public:
    Vector3 BoundsCenter() const override { return {}; }
};

class BaseUtilsColliders : public ::testing::Test {
  protected:
    engine::GameObject& At(Vector3 position) {
        engine::GameObject& object = world.CreateObject("shape");
        object.GetTransform().SetPosition(position);
        return object;
    }
    // The size is the full width and height, so {2, 2, 0} reaches one unit from the position to
    // each side.
    engine::BoxCollider2D& Box(Vector3 position, Vector3 size) {
        auto& box = At(position).AddComponent<engine::BoxCollider2D>();
        box.size = size;
        return box;
    }

    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
};

TEST_F(BaseUtilsColliders, BoxOutlineTurnsWithItsObjectAndUsesOnlyItsOwnScale) {
    engine::GameObject& parent = At({10, 0, 0});
    // The outline must ignore this scale. If it counted, the half extents would be 3 and 6 instead
    // of 1 and 2.
    parent.GetTransform().SetLocalScale({3, 3, 1});
    engine::GameObject& object = parent.CreateChild("box");
    object.GetTransform().SetLocalScale({1, 2, 1});
    object.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    // Half of size times own scale gives 2 * 1 / 2 = 1 and 2 * 2 / 2 = 2. The outline begins at
    // the lower left corner before the turn: (-1, -2) turned by 90 degrees is (2, -1), which
    // around (10, 0) is (12, -1). The upper left, upper right and lower right corners follow.
    box.size = {2, 2, 0};
    box.offset = {5, 5, 0};  // not applied
    // Half extents (1, 2), turned a quarter about the origin, around the centre (10, 0).
    ExpectOutline(BaseUtils::GetColliderEdges(box), {{12, -1}, {8, -1}, {8, 1}, {12, 1}});
}

TEST_F(BaseUtilsColliders, PolygonOutlineIsClosedInWorldSpaceAndCirclesHaveNone) {
    engine::GameObject& object = At({1, 1, 0});
    object.GetTransform().SetLocalScale({2, 2, 1});
    auto& polygon = object.AddComponent<engine::PolygonCollider2D>();
    // Each point is scaled by 2 and then moved by (1, 1), so (1, 0) becomes (3, 1) and (0, 1)
    // becomes (1, 3).
    polygon.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ExpectOutline(BaseUtils::GetColliderEdges(polygon), {{1, 1}, {3, 1}, {1, 3}});

    // A single point is still an outline, with one edge of no length at 2 * 2 + 1 = 5.
    polygon.points = {{2, 0, 0}};
    ExpectOutline(BaseUtils::GetColliderEdges(polygon), {{5, 1}});

    // A circle is a known shape without edges, so the answer is an empty optional and not an
    // exception.
    EXPECT_FALSE(
        BaseUtils::GetColliderEdges(At({}).AddComponent<engine::CircleCollider2D>()).has_value());
}

TEST_F(BaseUtilsColliders, OutlinesOfEmptyPolygonsAndUnknownShapesAreRefused) {
    // The polygon is left as created, with no points set, so there is no corner to start an
    // outline from.
    EXPECT_THROW(BaseUtils::GetColliderEdges(At({}).AddComponent<engine::PolygonCollider2D>()),
                 std::invalid_argument);
    EXPECT_THROW(BaseUtils::GetColliderEdges(At({}).AddComponent<OvalCollider>()),
                 std::invalid_argument);
}

TEST_F(BaseUtilsColliders, CollisionPointIsTheFirstCrossingOfTheOutlines) {
    struct Case {
        const char* name;
        Vector3 otherAt;
        bool hit;
        Vec2 point;
    };
    const Case cases[] = {
        // The top edge of the first box meets the other's left edge before its top edge,
        // with which it overlaps.
        {"overlapping", {1.5f, 0, 0}, true, {0.5f, 1}},
        // The left edges are collinear and share a corner: an overlap, so no point.
        {"stacked", {0, 2, 0}, true, {0, 0}},
        {"apart", {5, 0, 0}, false, {0, 0}},
    };
    // This box spans -1 to 1 on both axes. Moved by 1.5, the other one spans 0.5 to 2.5 in x, so
    // its left edge meets this box's top edge at (0.5, 1).
    auto& box = Box({}, {2, 2, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& other = Box(c.otherAt, {2, 2, 0});
        Vec2 point{9, 9};
        EXPECT_EQ(BaseUtils::DetectCollisionPoint(box, other, point), c.hit);
        ExpectNearPoint(point, c.point);
    }
}

TEST_F(BaseUtilsColliders, CollisionWithACircleIsNotTestedAndGivesTheOtherBoundsCentre) {
    auto& box = Box({}, {2, 2, 0});
    auto& circle = At({3, 4, 0}).AddComponent<engine::CircleCollider2D>();
    // The offset counts towards the bounds centre, (3, 4) plus (1, 0) being (4, 4), whereas a box
    // outline leaves its offset out.
    circle.offset = {1, 0, 0};
    Vec2 point;
    EXPECT_FALSE(BaseUtils::DetectCollisionPoint(box, circle, point));
    ExpectNearPoint(point, {4, 4});
    // With the arguments swapped the point is the box's centre, so it is the second collider that
    // supplies it. False together with a circle therefore says nothing about whether the shapes
    // overlap.
    EXPECT_FALSE(BaseUtils::DetectCollisionPoint(circle, box, point));
    ExpectNearPoint(point, {0, 0});
    circle.offset = {};  // overlapping the box makes no difference
    circle.GetTransform().SetPosition({0.5f, 0.5f, 0});
    EXPECT_FALSE(BaseUtils::DetectCollisionPoint(box, circle, point));
    ExpectNearPoint(point, {0.5f, 0.5f});
}

}  // namespace
