// Rounds of looping tweens: restart and yoyo, counted and endless.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using test::Fader;
using test::TweenFixture;

// Plays one fader's alpha through several rounds and compares it at chosen ticks, so that a
// restart, which jumps back to the start, can be told from a yoyo, which runs back. The fader
// starts at alpha 1, and the tests tick the loop by hand. Linear easing keeps the expected values
// simple fractions of the round.
class TweenLoop : public TweenFixture {
  public:
    Fader& marker = MakeObject("Marker").AddComponent<Fader>();
};

// A 0.2 s round is 12 ticks; the marker fades from 1 to 0.5, linearly.
TEST_F(TweenLoop, CountedRoundsCompleteOnceAtTheEndOfTheLast) {
    struct Case {
        const char* name;
        int rounds;
        LoopType type;
        float afterOneAndAHalfRounds;
        float end;
    };
    const Case cases[] = {
        {"restart thrice", 3, LoopType::Restart, 0.75f, 0.5f},
        {"yoyo twice ends at start", 2, LoopType::Yoyo, 0.75f, 1.0f},
        {"yoyo thrice ends at end", 3, LoopType::Yoyo, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        // A tween takes its start value when it is made, and the case before may have left the
        // alpha at 0.5.
        marker.SetAlpha(1.0f);
        journal.clear();
        Tween tween = TweenAlpha(marker, 0.5f, 0.2)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.rounds, c.type)
                          .OnComplete(Noting("done"));
        // One and a half rounds. A restart is halfway down again and a yoyo halfway back up, which
        // is 0.75 for both.
        Tick(18);
        EXPECT_NEAR(marker.Alpha(), c.afterOneAndAHalfRounds, 1e-4f) << c.name;
        // Stops one tick short of the end: for three rounds 18 + 17 = 35 of 36 ticks, for two 18 +
        // 5 = 23 of 24.
        Tick(12 * c.rounds - 19);
        EXPECT_FALSE(tween.Done()) << c.name;
        Tick();
        EXPECT_TRUE(tween.Done()) << c.name;
        EXPECT_EQ(marker.Alpha(), c.end) << c.name;
        EXPECT_EQ(journal.size(), 1u) << c.name;
    }
}

TEST_F(TweenLoop, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
    bool completed = false;
    Tween blink = TweenAlpha(marker, 0.5f, 0.2)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { completed = true; });
    // The ticks add up from sample to sample: 6, 12, 15, 18, 24 and 30. The way back begins after
    // tick 12, so tick 15 is a quarter of it, 0.5 + 0.125 = 0.625.
    const struct {
        int ticks;
        float alpha;
    } samples[] = {{6, 0.75f}, {6, 0.5f}, {3, 0.625f}, {3, 0.75f}, {6, 1.0f}, {6, 0.75f}};
    for (const auto& sample : samples) {
        Tick(sample.ticks);
        EXPECT_NEAR(marker.Alpha(), sample.alpha, 1e-4f) << "tick " << Time::FrameCount();
    }
    // 3600 ticks are 150 full cycles of 24, so the phase is the same as at tick 30. The wider
    // tolerance leaves room for rounding that builds up.
    Tick(60 * 60);  // a minute later it still blinks in step
    EXPECT_NEAR(marker.Alpha(), 0.75f, 1e-3f);
    EXPECT_FALSE(blink.Done());
    EXPECT_FALSE(completed);
}

TEST_F(TweenLoop, EndlessRestartJumpsBackToTheStart) {
    // Without a loop type the rounds restart. Tick 13 is one step into the second round, near 1.0,
    // where a yoyo would still be near 0.5.
    TweenAlpha(marker, 0.5f, 0.2).SetEase(Ease::Linear).SetLoops(-1);
    Tick(11);
    EXPECT_NEAR(marker.Alpha(), 0.5f + 0.5f / 12.0f, 1e-4f);
    Tick(2);
    EXPECT_NEAR(marker.Alpha(), 1.0f - 0.5f / 12.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
