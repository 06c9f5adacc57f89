// World positions through the parent chain, and the order of children.
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"

namespace engine {
namespace {

// Checks how a transform's world position follows from its chain of parents, and how changes of
// parent and of sibling order behave. Each test builds its objects in the world of a fresh loop
// and reads the results straight after the change, without running a tick. Positions are compared
// through this helper with a tolerance of 1e-4, because turning by an angle in floating point
// leaves small rounding errors; names, indices and parents are compared exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public ::testing::Test {
  protected:
    GameLoop loop;
    World& world = loop.GetWorld();
};

TEST_F(TransformTest, WorldPositionFollowsParentsTranslationRotationAndScale) {
    struct Case {
        const char* what;
        Vector3 parentPosition, parentAngles, parentScale, childLocal, childWorld;
    };
    // The parent's scale applies first, then its rotation, then its position. In "all together"
    // the child's (1, 2) doubles to (2, 4), half a turn makes it (-2, -4), and adding (1, 1) gives
    // (-1, -3).
    const Case cases[] = {
        {"translation", {1, 2, 3}, {}, {1, 1, 1}, {1, 1, 1}, {2, 3, 4}},
        {"scale", {0, 0, 0}, {}, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
        {"quarter turn about z", {10, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {10, 1, 0}},
        {"all together", {1, 1, 0}, {0, 0, 180}, {2, 2, 1}, {1, 2, 0}, {-1, -3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = world.CreateObject("parent");
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalEulerAngles(c.parentAngles);
        parent.GetTransform().SetLocalScale(c.parentScale);
        GameObject& child = parent.CreateChild("child");
        child.GetTransform().SetLocalPosition(c.childLocal);
        ExpectNear(child.GetTransform().Position(), c.childWorld);

        // The way back: a world position must be turned into a local one by undoing position,
        // rotation and scale in the reverse order. This needs a parent scale without zeros, as all
        // the cases have.
        child.GetTransform().SetPosition(c.childWorld);
        ExpectNear(child.GetTransform().LocalPosition(), c.childLocal);
    }
}

TEST_F(TransformTest, ThreeLevelsCompose) {
    GameObject& a = world.CreateObject("a");
    a.GetTransform().SetLocalPosition({5, 0, 0});
    GameObject& b = a.CreateChild("b");
    b.GetTransform().SetLocalEulerAngles({0, 0, 90});
    GameObject& c = b.CreateChild("c");
    c.GetTransform().SetLocalPosition({0, 2, 0});
    // The quarter turn of b carries c's (0, 2, 0) to (-2, 0, 0), and a's offset of 5 brings it to
    // (3, 0, 0).
    ExpectNear(c.GetTransform().Position(), {3, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPositionUnlessAskedNot) {
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& kept = world.CreateObject("kept");
    kept.GetTransform().SetLocalPosition({1, 1, 0});
    GameObject& local = world.CreateObject("local");
    local.GetTransform().SetLocalPosition({1, 1, 0});

    // Keeping the world position (1, 1, 0) under a parent at x = 10 means that the local one has
    // to become (-9, 1, 0).
    kept.GetTransform().SetParent(&parent.GetTransform());
    // With false the local (1, 1, 0) is kept instead, so the object jumps to (11, 1, 0) in the
    // world.
    local.GetTransform().SetParent(&parent.GetTransform(), false);

    ExpectNear(kept.GetTransform().Position(), {1, 1, 0});
    ExpectNear(local.GetTransform().Position(), {11, 1, 0});
    EXPECT_EQ(kept.Parent(), &parent);
    // Objects with a parent no longer count as roots, which leaves "parent" alone.
    EXPECT_EQ(world.ActiveScene().RootCount(), 1u);

    // A null parent makes the object a root of the scene again, and the world position is kept
    // here too.
    kept.GetTransform().SetParent(nullptr);
    EXPECT_EQ(kept.Parent(), nullptr);
    EXPECT_EQ(world.ActiveScene().RootCount(), 2u);
    ExpectNear(kept.GetTransform().Position(), {1, 1, 0});
}

TEST_F(TransformTest, ChildrenKeepOrderAndSiblingIndexMovesThem) {
    GameObject& parent = world.CreateObject("parent");
    for (const char* name : {"a", "b", "c"}) {
        parent.CreateChild(name);
    }
    Transform& t = parent.GetTransform();
    // Moving the last child to the front shifts the others back by one: a, b, c becomes c, a, b.
    t.GetChild(2).SetSiblingIndex(0);
    EXPECT_EQ(t.GetChild(0).Object().Name(), "c");
    EXPECT_EQ(t.GetChild(1).Object().Name(), "a");
    EXPECT_EQ(t.GetChild(0).SiblingIndex(), 0u);
    EXPECT_EQ(t.GetChild(2).SiblingIndex(), 2u);
    // An index past the end is taken as the last place, so the order is a, b, c again.
    t.GetChild(0).SetSiblingIndex(99);
    EXPECT_EQ(t.GetChild(2).Object().Name(), "c");
    ASSERT_NE(t.Find("b"), nullptr);
    EXPECT_EQ(t.Find("b")->SiblingIndex(), 1u);
    EXPECT_EQ(t.Find("zzz"), nullptr);
}

TEST_F(TransformTest, ObjectCannotBecomeItsOwnDescendant) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    // Taking this parent would close a loop in the hierarchy, so the call is refused and both
    // links stay as they were.
    parent.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

}  // namespace
}  // namespace engine
