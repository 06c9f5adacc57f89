// How tweens end early: killed, with their target, with the loop; and failing callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using test::Fader;
using test::TweenFixture;

// Starts tweens on a card, steps the loop by hand and ends them before their time, by a kill, a
// destroyed target, a scene load or the end of the loop. A tick is 1/60 s, so 0.2 s takes 12 ticks
// and 0.1 s takes 6. Tests let enough ticks pass for a surviving tween to finish, then look at the
// shared completed flag, which stays false if the callback was dropped. The last test builds its
// own loops, since the fixture's loop lives as long as the test.
class TweenLifetime : public TweenFixture {
  public:
    GameObject& object = MakeObject();
    Transform& card = object.GetTransform();
    bool completed = false;
    std::function<void()> complete = [this] { completed = true; };
};

TEST_F(TweenLifetime, KillStopsWhereItIsWithoutTheCallback) {
    auto held = std::make_shared<int>(0);
    // The lambda holds a copy of the shared pointer, so its use count falls back to 1 once the
    // tween has destroyed the callback. That shows the release without waiting for another tick or
    // for the handle to go.
    Tween tween = TweenScale(card, {2, 2, 2}, 0.2).OnComplete([held, this] { complete(); });
    // Half of the 12 ticks, so the scale is somewhere between start and end and a later write
    // would show.
    Tick(6);
    const Vector3 reached = card.LocalScale();
    tween.Kill();
    EXPECT_TRUE(tween.Done());
    EXPECT_EQ(held.use_count(), 1) << "the callback is let go at once";
    Tick(12);
    EXPECT_EQ(card.LocalScale(), reached);
    EXPECT_FALSE(completed);
    tween.Kill();  // a second time, on a finished tween, is harmless
}

TEST_F(TweenLifetime, DestroyingTheObjectEndsItsTweensAtOnceWithoutCallbacks) {
    Fader& fader = object.AddComponent<Fader>();
    Tween scale = TweenScale(card, {2, 2, 2}, 0.2).OnComplete(complete);
    Tween fade = TweenAlpha(fader, 0.0f, 0.2).OnComplete(complete);
    Tick(3);
    GameObject::Destroy(object);
    // Both handles report the end right after Destroy, before any tick has run. One tween targets
    // the transform and the other a component, so destroying the object has to reach both.
    EXPECT_TRUE(scale.Done());
    EXPECT_TRUE(fade.Done());
    // Destroyed objects are freed at the end of the tick: this one's step must skip them.
    Tick();
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenRunner::ForCurrentLoop().PlayingCount(), 0u);
}

TEST_F(TweenLifetime, DestroyedByAnEarlierCallbackInTheSameStepIsSkipped) {
    GameObject& other = MakeObject("Other");
    float touched = 0.0f;
    // Both tweens last 6 ticks and this one started first, so on the sixth tick its callback
    // destroys the other's owner just before the other would take its last step.
    TweenScale(card, {2, 2, 2}, 0.1).OnComplete([&other] { GameObject::Destroy(other); });
    TweenFloat(
        other, [] { return 0.0f; }, [&touched](float value) { touched = value; }, 1.0f, 0.1)
        .OnComplete(complete);
    Tick(5);
    // After five of six ticks the default ease has written about 0.97. A wrongly taken sixth step
    // would write 1.0, so the comparison below would notice it.
    const float before = touched;
    Tick();
    EXPECT_EQ(touched, before);
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, DestroyingAComponentEndsOnlyItsOwnTweens) {
    Fader& fader = object.AddComponent<Fader>();
    Tween fade = TweenAlpha(fader, 0.0f, 0.2);
    Tween scale = TweenScale(card, {2, 2, 2}, 0.2).OnComplete(complete);
    // The fade belongs to the component and the scale to the transform of the same object, so
    // ending tweens by object instead of by target would stop the scale too.
    GameObject::Destroy(fader);
    EXPECT_TRUE(fade.Done());
    Tick(12);
    EXPECT_TRUE(completed);
}

TEST_F(TweenLifetime, TweenOnAnInactiveObjectKeepsPlaying) {
    TweenScale(card, {0, 0, 0}, 0.2).OnComplete(complete);
    // Deactivating comes after the start and before the first step, so all 12 steps run while the
    // object is inactive.
    object.SetActive(false);
    Tick(12);
    EXPECT_TRUE(completed);
    EXPECT_EQ(card.LocalScale(), (Vector3{0, 0, 0}));
}

TEST_F(TweenLifetime, KillTweensOfEndsOnlyThatTargetsTweens) {
    Fader& first = MakeObject("First").AddComponent<Fader>();
    Fader& second = MakeObject("Second").AddComponent<Fader>();
    TweenAlpha(first, 0.5f, 0.2).SetLoops(-1, LoopType::Yoyo);
    TweenAlpha(first, 0.0f, 0.2).OnComplete(complete);
    Tween other = TweenAlpha(second, 0.5f, 0.2);
    Tween scale = TweenScale(card, {2, 2, 2}, 0.2);
    Tick(3);
    const float firstAlpha = first.Alpha();
    // The return value counts the tweens ended, here the endless one and the plain one. The second
    // call finds none left and returns 0.
    EXPECT_EQ(KillTweensOf(first), 2);
    EXPECT_EQ(KillTweensOf(first), 0);
    // With the 3 ticks before, this makes 15, past the 12 that the tweens of the other targets
    // need.
    Tick(12);
    EXPECT_EQ(first.Alpha(), firstAlpha);
    EXPECT_FALSE(completed);
    EXPECT_EQ(second.Alpha(), 0.5f);
    EXPECT_TRUE(other.Done());
    EXPECT_EQ(card.LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenLifetime, AThrowingCallbackIsLoggedAndTheRestGoOn) {
    LogCapture log;
    // Both tweens complete on tick 6, and this one steps first. Its exception has to be caught
    // around the single callback, or the rotation would miss its final step and its own callback.
    TweenScale(card, {2, 2, 2}, 0.1).OnComplete([] { throw std::runtime_error("no sound card"); });
    TweenRotation(card, {0, 0, 90}, 0.1).OnComplete(complete);
    Tick(6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no sound card"));
    EXPECT_TRUE(completed);
    EXPECT_EQ(card.LocalEulerAngles(), (Vector3{0, 0, 90}));
}

TEST_F(TweenLifetime, LoadingASceneEndsTheTweensOfItsObjectsOnly) {
    world.RegisterScene("Next", [](Scene&) {});
    GameObject& kept = MakeObject("Kept");
    GameObject::KeepAcrossLoads(kept);
    Tween lost = TweenScale(card, {2, 2, 2}, 0.5).OnComplete(complete);
    Tween survivor = TweenScale(kept.GetTransform(), {3, 3, 3}, 0.5);
    Tick();
    world.LoadScene("Next");
    // The load ends the tween within the call, with no tick in between.
    EXPECT_TRUE(lost.Done());
    // One tick before the load and 30 after it cover the 30 ticks of the half second, so the kept
    // object's tween finishes.
    Tick(30);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(survivor.Done());
    EXPECT_EQ(kept.GetTransform().LocalScale(), (Vector3{3, 3, 3}));
}

}  // namespace

// Apart from the fixture: each test owns the loops it makes.
TEST(TweenRunnerLife, EndsWithItsLoopAndANewLoopGetsANewOne) {
    // Declared outside the block so that the handle outlives the loop and can still be asked
    // whether it is done.
    Tween leftOver;
    bool completed = false;
    {
        GameLoop loop;
        Transform& card = loop.GetWorld().CreateObject("Card").GetTransform();
        leftOver = TweenScale(card, {2, 2, 2}, 1.0).OnComplete([&] { completed = true; });
        // A tenth of the duration, so the tween is still playing when the loop is destroyed.
        loop.Tick(0.1);
    }
    EXPECT_TRUE(leftOver.Done());
    EXPECT_FALSE(completed);

    GameLoop loop;
    Transform& card = loop.GetWorld().CreateObject("Card").GetTransform();
    Tween fresh = TweenScale(card, {2, 2, 2}, 0.1).OnComplete([&] { completed = true; });
    loop.Tick(0.1);
    EXPECT_TRUE(completed);
    // The runner sits on an object among the kept ones, apart from the card, and starting a tween
    // must add just one of them.
    EXPECT_EQ(loop.GetWorld().KeptObjects().RootCount(), 1u) << "one runner object";
}

}  // namespace engine
