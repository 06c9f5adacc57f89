// When tweens move, complete and wake their waiters, tick by tick.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using test::FirstUpdate;
using test::TweenFixture;

// Pins down the tick in which a tween first moves, completes and lets a waiting routine go on.
// Within a tick the order is Update, then routines, then the tween step, then end of frame, and
// the start point decides whether a tween still catches the step of that tick. Callbacks and
// routines write the tick number and a word into the fixture's journal, which the tests compare as
// a whole or by its tail.
class TweenTiming : public TweenFixture {
  public:
    Transform& card = MakeObject().GetTransform();
};

// Notes the routine step and the end of frame of every tick, to place other events.
Routine Clock(TweenTiming& test) {
    while (true) {
        co_await NextFrame{};
        test.Note("routine");
        co_await EndOfFrame{};
        test.Note("end of frame");
    }
}

TEST_F(TweenTiming, TweenStartedInUpdateMovesInThatTickAndCompletesOnItsTwelfth) {
    Tween tween;
    // Update comes before the tween step, so the tween moves in tick 1 already and its twelfth
    // step falls in tick 12. One step of twelve takes the scale from 1 to 1 + 1/12.
    MakeObject("Starter").AddComponent<FirstUpdate>([&] {
        tween = TweenScale(card, {2, 2, 2}, 0.2).SetEase(Ease::Linear).OnComplete(Noting("done"));
    });
    Tick();
    EXPECT_NEAR(card.LocalScale().x, 1.0f + 1.0f / 12.0f, 1e-5f);
    Tick(10);
    EXPECT_FALSE(tween.Done());
    EXPECT_TRUE(journal.empty());
    Tick();
    EXPECT_TRUE(tween.Done());
    EXPECT_EQ(card.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(journal, (std::vector<std::string>{"12 done"}));
}

TEST_F(TweenTiming, CompletionRunsInTheStepperStepBetweenRoutinesAndEndOfFrame) {
    world.Routines().Start(Clock(*this));
    TweenRotation(card, {0, 0, 90}, 0.2).OnComplete(Noting("done"));
    Tick(12);
    // The clock writes on each tick, so just the last three entries are compared, those of tick
    // 12.
    const std::vector<std::string> lastTick(journal.end() - 3, journal.end());
    EXPECT_EQ(lastTick, (std::vector<std::string>{"12 routine", "12 done", "12 end of frame"}));
}

TEST_F(TweenTiming, TweenStartedAtEndOfFrameFirstMovesInTheNextTick) {
    // The fixture comes in as a parameter because the coroutine frame keeps its parameters, while
    // captures stay behind in the lambda object.
    auto startLate = [](TweenTiming& test) -> Routine {
        co_await EndOfFrame{};
        TweenScale(test.card, {2, 2, 2}, 0.2).OnComplete(test.Noting("done"));
    };
    world.Routines().Start(startLate(*this));
    Tick();
    EXPECT_EQ(card.LocalScale(), Vector3::One());
    // The tween missed the step of tick 1, so its twelve steps are ticks 2 to 13.
    Tick(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"13 done"}));
}

TEST_F(TweenTiming, RoutineAwaitingATweenGoesOnWithTheOneWaitingAsLong) {
    auto awaitTween = [](TweenTiming& test) -> Routine {
        co_await TweenRotation(test.card, {0, 0, 90}, 0.2, RotateMode::WholeDifference);
        test.Note("tween over");
    };
    auto awaitSeconds = [](TweenTiming& test) -> Routine {
        co_await WaitForSeconds{0.2};
        test.Note("seconds over");
    };
    MakeObject("Starter").AddComponent<FirstUpdate>([&] {
        world.Routines().Start(awaitTween(*this));
        world.Routines().Start(awaitSeconds(*this));
    });
    // The tween completes in tick 12, but after that tick's routine step, so its waiter goes on in
    // tick 13. A wait of the same length in seconds has to end in the same tick, and the two
    // routines keep their starting order.
    Tick(12);
    EXPECT_TRUE(journal.empty());
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"13 tween over", "13 seconds over"}));
}

TEST_F(TweenTiming, RoutineAwaitingAKilledTweenGoesOnAtItsNextStep) {
    Tween tween = TweenScale(card, {2, 2, 2}, 1.0);
    // The handle is taken by value, so the coroutine frame owns a copy for as long as it waits.
    auto awaitTween = [](TweenTiming& test, Tween waited) -> Routine {
        co_await waited;
        test.Note("over");
    };
    world.Routines().Start(awaitTween(*this, tween));
    Tick(3);
    // Killing does not resume the waiter on the spot, which would have noted tick 3. It goes on in
    // the routine step of tick 4, long before the 60 ticks of the tween are over.
    tween.Kill();
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"4 over"}));
}

TEST_F(TweenTiming, TweenStartedByACompletionMovesInTheSameStep) {
    Tween second;
    TweenScale(card, {2, 2, 2}, 0.1).OnComplete([&] {
        second = TweenRotation(card, {0, 0, 60}, 0.1).SetEase(Ease::Linear);
    });
    // The first tween ends on tick 6 and its callback starts the second while the runner is still
    // stepping. The runner has to reach the newcomer in that same step: one step of six is 60 / 6
    // = 10 degrees.
    Tick(6);
    EXPECT_NEAR(card.LocalEulerAngles().z, 10.0f, 1e-4f);
    Tick(5);
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(card.LocalEulerAngles().z, 60.0f);
}

TEST_F(TweenTiming, TweensStepInTheOrderTheyStarted) {
    float value = 0.0f;
    auto writer = [&value](float v) { value = v; };
    auto reader = [&value] { return value; };
    GameObject& owner = MakeObject("Owner");
    TweenFloat(owner, reader, writer, 10.0f, 0.5);
    TweenFloat(owner, reader, writer, -10.0f, 0.5);
    // Both tweens write their end value on tick 30. The one started later writes last, so its -10
    // stays.
    Tick(30);
    EXPECT_EQ(value, -10.0f);
}

}  // namespace
}  // namespace engine
