// Animation state names, named descendants and collider roles by tag.
#include "framework/BaseUtilsQueries.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Collider2D.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

namespace BaseUtils = Zarn::Core::BaseUtils;

// Checks three kinds of lookup: whether the playing animation is a numbered variant of a name,
// which descendant carries a name, and which role a collider's tag gives it. Each test builds its
// objects in a fresh world from the fixture, and the loop is not ticked, so the results depend on
// the names, states and tags alone.
class BaseUtilsQueries : public ::testing::Test {
  protected:
    engine::GameLoop loop;
    engine::World& world = loop.GetWorld();
};

// Two position keys a second apart give the clip a length to play.
engine::AnimationClip OneSecondClip() {
    engine::AnimationClip clip;
    clip.position.Add({0.0, {0, 0, 0}});
    clip.position.Add({1.0, {1, 0, 0}});
    return clip;
}

TEST_F(BaseUtilsQueries, AnimStateMatchesTheNameFollowedByANumberUpTo999) {
    struct Case {
        const char* playing;
        const char* name;
        bool matches;
    };
    // The rest after the name must be a number written without leading zeros. "Attack1000" fits
    // "Attack100", which leaves 0, but not "Attack1", which leaves 000, nor "Attack", which leaves
    // a number above 999. A name that equals the whole state leaves no number and does not match.
    const Case cases[] = {
        {"Attack0", "Attack", true},      {"Attack12", "Attack", true},
        {"Attack999", "Attack", true},    {"Attack12", "Attack1", true},
        {"Attack1000", "Attack", false},  {"Attack1000", "Attack100", true},
        {"Attack1000", "Attack1", false}, {"Attack007", "Attack", false},
        {"Attack", "Attack", false},      {"Attack_1", "Attack", false},
        {"Attack-1", "Attack", false},    {"Attack12", "Attac", false},
        {"Attack12", "Attack12", false},
    };
    auto& animation = world.CreateObject("actor").AddComponent<engine::Animation>();
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith(animation, "Attack"));  // nothing playing
    for (const Case& c : cases) {
        animation.AddClip(c.playing, OneSecondClip());
        animation.Play(c.playing);
        // Without this check a clip that failed to start would let the cases expecting false pass
        // for the wrong reason.
        ASSERT_TRUE(animation.IsPlaying(c.playing));
        EXPECT_EQ(BaseUtils::IsAnimStateStartWith(animation, c.name), c.matches)
            << c.playing << " / " << c.name;
    }
}

TEST_F(BaseUtilsQueries, ChildRecursiveIsTheFirstNamedObjectDepthFirstActiveOrNot) {
    engine::GameObject& root = world.CreateObject("root");
    engine::GameObject& a = root.CreateChild("a");
    a.CreateChild("a1");
    // This target lies deeper than the one created directly under the root, but in an earlier
    // branch. A search level by level would return the other one.
    engine::GameObject& deep = a.CreateChild("a2").CreateChild("target");
    // Switching off the branch shows that inactive objects are searched too.
    a.SetActive(false);
    root.CreateChild("target");

    EXPECT_EQ(BaseUtils::GetChildRecursive(&root, "target"), &deep);
    EXPECT_EQ(BaseUtils::GetChildRecursive(&root, "root"), &root);
    EXPECT_EQ(BaseUtils::GetChildRecursive(&root, "a1"), &a.GetTransform().GetChild(0).Object());
    EXPECT_EQ(BaseUtils::GetChildRecursive(&root, "targ"), nullptr);
    EXPECT_EQ(BaseUtils::GetChildRecursive(&a, "root"), nullptr);  // only downwards
    EXPECT_EQ(BaseUtils::GetChildRecursive(nullptr, "root"), nullptr);
}

TEST_F(BaseUtilsQueries, HitAndHurtBoxesAreKnownByAPartOfTheTag) {
    struct Case {
        const char* tag;
        bool hit;
        bool hurt;
    };
    // The tag only has to contain the word, in this exact case, so a tag holding both words has
    // both roles.
    const Case cases[] = {
        {"HitBox", true, false},  {"EnemyHitBoxLarge", true, false},
        {"HurtBox", false, true}, {"HitBoxHurtBox", true, true},
        {"hitbox", false, false}, {"Untagged", false, false},
    };
    for (const Case& c : cases) {
        engine::GameObject& object = world.CreateObject("box");
        object.SetTag(c.tag);
        const auto& col = object.AddComponent<engine::BoxCollider2D>();
        EXPECT_EQ(BaseUtils::IsHitBox(col), c.hit) << c.tag;
        EXPECT_EQ(BaseUtils::IsHurtBox(col), c.hurt) << c.tag;
    }
}

}  // namespace
