// Playing clips by name: start, replacement, unknown names, the end, and game time.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using test::AnimationFixture;

// Moves x from 0 to 100 over 0.5 s and grows the scale from 1 to 2 over 0.25 s.
AnimationClip SlideRight() {
    AnimationClip clip;
    clip.position = {{0.0, {0, 0, 0}}, {0.5, {100, 0, 0}}};
    clip.scale = {{0.0, {1, 1, 1}}, {0.25, {2, 2, 2}}};
    return clip;
}

// Moves y from 0 to 30 over 0.3 s; the scale is not keyed.
AnimationClip Rise() {
    AnimationClip clip;
    clip.position = {{0.0, {0, 0, 0}}, {0.3, {0, 30, 0}}};
    return clip;
}

class AnimationPlay : public AnimationFixture {
  public:
    AnimationPlay() {
        animation.AddClip("Slide", SlideRight());
        animation.AddClip("Rise", Rise());
    }
};

TEST_F(AnimationPlay, PlayPutsTheObjectOnTheFirstKeysAtOnce) {
    panel.GetTransform().SetLocalPosition({7, 7, 7});
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play("Slide");
    EXPECT_EQ(Position(), Vector3{});
    EXPECT_EQ(Scale(), Vector3::One());
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    EXPECT_FALSE(animation.IsPlaying("Rise"));
}

TEST_F(AnimationPlay, PlaysUntilItsLastKeyAndHoldsItsValuesAfter) {
    animation.Play("Slide");
    Tick(15);  // 0.25 s: the scale is done, the move half way
    EXPECT_NEAR(Position().x, 50.0f, 1e-3f);
    EXPECT_EQ(Scale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    Tick(14);
    EXPECT_TRUE(animation.IsPlaying()) << "one tick before 0.5 s";
    Tick(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(animation.IsPlaying("Slide"));
    EXPECT_EQ(Position(), (Vector3{100, 0, 0}));

    // Over: the clip no longer writes, so the object is the game's again.
    panel.GetTransform().SetLocalPosition({5, 5, 5});
    Tick(10);
    EXPECT_EQ(Position(), (Vector3{5, 5, 5}));
    EXPECT_EQ(Scale(), (Vector3{2, 2, 2}));
}

TEST_F(AnimationPlay, AnotherClipReplacesThePlayingOneFromItsStart) {
    animation.Play("Slide");
    Tick(6);
    animation.Play("Rise");
    EXPECT_TRUE(animation.IsPlaying("Rise"));
    EXPECT_FALSE(animation.IsPlaying("Slide"));
    EXPECT_EQ(Position(), Vector3{});
    Tick(9);  // 0.15 s of Rise
    EXPECT_NEAR(Position().y, 15.0f, 1e-3f);
    EXPECT_EQ(Position().x, 0.0f) << "Slide no longer moves it";
    const Vector3 scaleWhenReplaced = Scale();
    Tick(9);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), (Vector3{0, 30, 0}));
    EXPECT_EQ(Scale(), scaleWhenReplaced) << "Rise keys no scale";

    // The same clip again starts over.
    animation.Play("Rise");
    EXPECT_EQ(Position(), Vector3{});
    EXPECT_TRUE(animation.IsPlaying("Rise"));
}

TEST_F(AnimationPlay, AnUnknownNameWarnsAndLeavesThePlayingClipAlone) {
    animation.Play("Slide");
    Tick(6);
    const Vector3 before = Position();
    LogCapture log;
    animation.Play("Spin");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation::Play : no clip named Spin on 'Panel'"));
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    EXPECT_EQ(Position(), before);
    Tick(6);
    EXPECT_NEAR(Position().x, 40.0f, 1e-3f);

    Animation& bare = world.CreateObject("Bare").AddComponent<Animation>();
    bare.Play("Slide");
    EXPECT_FALSE(bare.IsPlaying());
}

TEST_F(AnimationPlay, AdvancesByGameTimeNotByTicks) {
    struct Case {
        double step;
        uint64_t ticksToEnd;  // the 0.5 s clip is playing one tick before
    };
    const Case cases[] = {{1.0 / 60.0, 30}, {0.1, 5}, {0.2, 3}};
    for (const Case& c : cases) {
        HeadlessDriver stepper(loop, c.step);
        animation.Play("Slide");
        stepper.RunFrames(c.ticksToEnd - 1);
        EXPECT_TRUE(animation.IsPlaying()) << c.step;
        EXPECT_NEAR(Position().x, 200.0 * c.step * double(c.ticksToEnd - 1), 1e-3) << c.step;
        stepper.RunFrames(1);
        EXPECT_FALSE(animation.IsPlaying()) << c.step;
        EXPECT_EQ(Position().x, 100.0f) << c.step;
    }
}

TEST_F(AnimationPlay, StandsStillWhileTheClockDoes) {
    animation.Play("Slide");
    Tick(6);
    const Vector3 before = Position();
    loop.Tick(0.0);  // a tick in which no game time passes
    EXPECT_EQ(Position(), before);
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(AnimationPlay, EndsOnAnInactiveObjectToo) {
    animation.Play("Rise");
    panel.SetActive(false);
    Tick(18);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), (Vector3{0, 30, 0}));
}

TEST_F(AnimationPlay, ACopyHasTheClipsButPlaysNothingUntilAsked) {
    animation.Play("Slide");
    Tick(6);
    GameObject& copy = world.Instantiate(panel);
    Animation* copied = copy.GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    copied->Play("Rise");
    Tick(18);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{0, 30, 0}));
    EXPECT_FALSE(copied->IsPlaying());
}

TEST_F(AnimationPlay, ADestroyedObjectStopsBeingStepped) {
    animation.Play("Slide");
    Tick(3);
    GameObject::Destroy(panel);
    Tick(40);  // ASan would see a step of the freed component
    Animation& other = world.CreateObject("Other").AddComponent<Animation>();
    other.AddClip("Rise", Rise());
    other.Play("Rise");
    Tick(18);
    EXPECT_FALSE(other.IsPlaying());
}

}  // namespace
}  // namespace engine
