// The bounds centre of each collider shape in world space, and copies with their object.
#include "engine/core/Collider2D.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::Vector3;

class Collider2DTest : public ::testing::Test {
  protected:
    /// An object at (10, 0) turned a quarter about z and scaled by 2.
    engine::GameObject& Placed() {
        // Each call makes a new object, so each collider in the bounds test sits alone on its own.
        engine::GameObject& object = world.CreateObject("shape");
        object.GetTransform().SetPosition({10, 0, 0});
        object.GetTransform().SetLocalEulerAngles({0, 0, 90});
        object.GetTransform().SetLocalScale({2, 2, 1});
        return object;
    }

    engine::GameLoop loop;
    // Must stay below loop, as members are initialised in the order they are declared.
    engine::World& world = loop.GetWorld();
};

// Compares x and y within a tolerance, as a quarter turn computed in floats is not exact; z is not
// checked.
void ExpectNearVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(Collider2DTest, BoundsCentreFollowsTheOffsetOrThePointsThroughTheTransform) {
    auto& box = Placed().AddComponent<engine::BoxCollider2D>();
    box.offset = {1, 0, 0};
    // Scale, turn, then move: (1, 0) grows to (2, 0), turns to (0, 2) and lands on (10, 2).
    ExpectNearVector(box.BoundsCenter(), {10, 2, 0});

    auto& circle = Placed().AddComponent<engine::CircleCollider2D>();
    circle.offset = {0, 1, 0};
    // In the same way (0, 1) becomes (0, 2), then (-2, 0), then (8, 0).
    ExpectNearVector(circle.BoundsCenter(), {8, 0, 0});

    auto& polygon = Placed().AddComponent<engine::PolygonCollider2D>();
    ExpectNearVector(polygon.BoundsCenter(), {10, 0, 0});  // no points: the origin
    polygon.points = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}};    // world (10,0), (10,4), (8,0)
    // The middle of the box around the points, x from 8 to 10 and y from 0 to 4, not their
    // average, which would be near (9.33, 1.33).
    ExpectNearVector(polygon.BoundsCenter(), {9, 2, 0});
}

TEST_F(Collider2DTest, ShapesAreCopiedWithTheirObject) {
    engine::GameObject& original = Placed();
    original.AddComponent<engine::BoxCollider2D>().size = {3, 4, 0};
    original.AddComponent<engine::PolygonCollider2D>().points = {{1, 2, 0}};
    original.AddComponent<engine::CircleCollider2D>().radius = 7;
    engine::GameObject& copy = world.Instantiate(original);
    EXPECT_EQ(copy.GetComponent<engine::BoxCollider2D>()->size, (Vector3{3, 4, 0}));
    EXPECT_EQ(copy.GetComponent<engine::PolygonCollider2D>()->points,
              (std::vector<Vector3>{{1, 2, 0}}));
    EXPECT_EQ(copy.GetComponent<engine::CircleCollider2D>()->radius, 7);
    // Three in all, so nothing was copied twice.
    EXPECT_EQ(copy.ComponentCount(), 3u);
}

}  // namespace
