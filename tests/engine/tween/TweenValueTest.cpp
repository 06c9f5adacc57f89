// What each kind of tween writes: rotations either way round, scale, alpha, any float.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using test::Fader;
using test::TweenFixture;

// Runs each kind of tween on a transform, a fader or a plain float, and compares what was written
// halfway and at the end. Values on the way are compared with a tolerance, while end values must
// match exactly, since the last step has to land on the target itself. The start value is read
// when the tween is made, so tests set it beforehand.
class TweenValue : public TweenFixture {
  public:
    Transform& card = MakeObject().GetTransform();
};

TEST_F(TweenValue, RotationTurnsEachAngleTheShortestOrTheWholeWay) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        RotateMode mode;
        Vector3 halfway;
        Vector3 end;
    };
    // Shortest brings each axis's difference into half a turn either way and adds it to the start,
    // without wrapping the result. From 350 to 10 the difference is -340, which becomes +20, so
    // the tween passes 360 and ends on 370. From 10 to 300 it is 290, which becomes -70 and ends
    // on -60. WholeDifference takes the difference as it is, so 350 runs down through 180 to 10.
    const Case cases[] = {
        {"quarter turn", {}, {0, 0, 90}, RotateMode::WholeDifference, {0, 0, 45}, {0, 0, 90}},
        {"full turn", {}, {0, 0, 360}, RotateMode::WholeDifference, {0, 0, 180}, {0, 0, 360}},
        {"full turn is none", {}, {0, 0, 360}, RotateMode::Shortest, {}, {}},
        {"back the short way", {}, {0, 0, 270}, RotateMode::Shortest, {0, 0, -45}, {0, 0, -90}},
        {"across zero", {0, 0, 350}, {0, 0, 10}, RotateMode::Shortest, {0, 0, 360}, {0, 0, 370}},
        {"across zero the long way",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::WholeDifference,
         {0, 0, 180},
         {0, 0, 10}},
        {"each axis alone",
         {10, 0, 0},
         {300, 90, 200},
         RotateMode::Shortest,
         {-25, 45, -80},
         {-60, 90, -160}},
    };
    for (const Case& c : cases) {
        // Each case needs its own start, set before the tween reads it; the case before left its
        // end angles here.
        card.SetLocalEulerAngles(c.from);
        Tween tween = TweenRotation(card, c.to, 0.2, c.mode).SetEase(Ease::Linear);
        // Six of twelve ticks, which under linear easing is exactly half of the turn.
        Tick(6);
        const Vector3 halfway = card.LocalEulerAngles();
        EXPECT_NEAR(halfway.x, c.halfway.x, 1e-3f) << c.name;
        EXPECT_NEAR(halfway.y, c.halfway.y, 1e-3f) << c.name;
        EXPECT_NEAR(halfway.z, c.halfway.z, 1e-3f) << c.name;
        Tick(6);
        EXPECT_TRUE(tween.Done()) << c.name;
        EXPECT_EQ(card.LocalEulerAngles(), c.end) << c.name;
    }
}

TEST_F(TweenValue, ScaleFollowsTheDefaultEaseOutQuad) {
    card.SetLocalScale({0, 0, 0});
    // No ease is set, so the default applies. After 15 of 30 ticks OutQuad gives 1 - 0.5² = 0.75.
    TweenScale(card, Vector3::One(), 0.5);
    Tick(15);
    EXPECT_NEAR(card.LocalScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(card.LocalScale().z, 0.75f, 1e-5f);
    Tick(15);
    EXPECT_EQ(card.LocalScale(), Vector3::One());
}

TEST_F(TweenValue, OutBackOvershootsTheEndOnTheWay) {
    card.SetLocalScale({0, 0, 0});
    TweenScale(card, Vector3::One(), 0.5).SetEase(Ease::OutBack);
    float largest = 0.0f;
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        // The peak falls somewhere along the way, so the largest value over all ticks is kept
        // instead of guessing its tick.
        largest = std::max(largest, card.LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(card.LocalScale(), Vector3::One());
}

TEST_F(TweenValue, AlphaFadesFromItsValueAtTheStart) {
    Fader& marker = MakeObject("Marker").AddComponent<Fader>();
    marker.SetAlpha(0.8f);
    TweenAlpha(marker, 0.2f, 0.1).SetEase(Ease::Linear);
    marker.SetAlpha(0.0f);  // read already: the tween goes on from 0.8
    Tick(3);
    // Halfway from 0.8 to 0.2. Had the tween read its start again after the write of 0, this would
    // be 0.1.
    EXPECT_NEAR(marker.Alpha(), 0.5f, 1e-5f);
    Tick(3);
    EXPECT_EQ(marker.Alpha(), 0.2f);
}

TEST_F(TweenValue, AnyFloatGoesThroughItsSetter) {
    float fill = 0.25f;
    std::vector<float> written;
    TweenFloat(
        MakeObject("Bar"), [&fill] { return fill; },
        [&](float value) {
            fill = value;
            written.push_back(value);
        },
        1.0f, 0.05)
        .SetEase(Ease::Linear);
    // The tween lasts 3 ticks, and two more show that a finished tween stops writing. Each step
    // adds a third of the 0.75 still to go at the start: 0.5, 0.75, 1.
    Tick(5);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_NEAR(written[0], 0.5f, 1e-5f);
    EXPECT_NEAR(written[1], 0.75f, 1e-5f);
    EXPECT_EQ(written[2], 1.0f);
}

TEST_F(TweenValue, ZeroDurationLandsOnTheEndAtTheFirstStep) {
    bool completed = false;
    TweenScale(card, {3, 3, 3}, 0.0).OnComplete([&] { completed = true; });
    // Creating the tween writes nothing, even with no duration. The end value and the callback
    // both wait for the first step.
    EXPECT_EQ(card.LocalScale(), Vector3::One());
    Tick();
    EXPECT_TRUE(completed);
    EXPECT_EQ(card.LocalScale(), (Vector3{3, 3, 3}));
}

}  // namespace
}  // namespace engine
