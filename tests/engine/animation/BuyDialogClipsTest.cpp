// The buy dialog's two clips, and the clip builders they are made of.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/animation/BuyDialogClips.h"
#include "engine/animation/ClipBuilders.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

using test::AnimationFixture;

// Adds both clips in the constructor body, when the members below are already initialised. The
// clips therefore get the finished shown position, and the image whose alpha they fade is in place
// before the first Play.
class BuyDialogClips : public AnimationFixture {
  public:
    BuyDialogClips() { AddBuyDialogClips(animation, shown); }

    const Vector3 shown = {400.0f, 200.0f, 0.0f};
    const Vector3 below = {400.0f, 200.0f - kBuyDialogDrop, 0.0f};
    Image& background = panel.AddComponent<Image>();
    // Adding a half rounds to the nearest tick. A product such as 17.9999 gives 18, where plain
    // truncation would give 17 and end the wait one tick early.
    const uint64_t ticksEachWay = static_cast<uint64_t>(kBuyDialogSeconds * 60.0 + 0.5);
};

TEST_F(BuyDialogClips, OpenSlidesUpFadingInAndRestoresAShrunkDialog) {
    panel.GetTransform().SetLocalScale({});  // as a purchase leaves it
    animation.Play(kOpenBuyDialog);
    EXPECT_EQ(Position(), below);
    EXPECT_EQ(background.Alpha(), 0.0f);
    EXPECT_EQ(Scale(), Vector3::One());
    // Half is rounded down and the second call runs the remainder, so an odd count still adds up:
    // 15 is 7 and then 8.
    Tick(ticksEachWay / 2);
    EXPECT_GT(Position().y, below.y);
    EXPECT_LT(Position().y, shown.y);
    EXPECT_GT(background.Alpha(), 0.5f) << "eased out: more than half way at half time";
    Tick(ticksEachWay - ticksEachWay / 2);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), shown);
    EXPECT_EQ(background.Alpha(), 1.0f);
}

TEST_F(BuyDialogClips, CloseSlidesBackDownFadingOut) {
    animation.Play(kOpenBuyDialog);
    // Opening runs to its end first, so closing starts from a dialog that is fully shown.
    Tick(ticksEachWay);
    animation.Play(kCloseBuyDialog);
    EXPECT_EQ(Position(), shown);
    EXPECT_EQ(background.Alpha(), 1.0f);
    Tick(ticksEachWay - 1);
    EXPECT_TRUE(animation.IsPlaying(kCloseBuyDialog)) << "a click now is ignored";
    Tick(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), below);
    EXPECT_EQ(background.Alpha(), 0.0f);
}

TEST(ClipBuilders, InAndOutAreEachOthersWayBack) {
    const Vector3 shown = {1, 2, 0};
    const Vector3 offset = {0, -5, 0};
    // Linear is its own mirror image in time. A curve that is fast at first and slow at the end
    // would not match itself played backwards.
    const AnimationClip in = SlideAndFadeIn(shown, offset, 0.4, Ease::Linear);
    const AnimationClip out = SlideAndFadeOut(shown, offset, 0.4, Ease::Linear);
    EXPECT_EQ(in.Length(), 0.4);
    EXPECT_EQ(out.Length(), 0.4);
    // At 0.1 s the way in is a quarter done, so y is -3 + 0.25 * 5 = -1.75. The way out at 0.3 s
    // is three quarters done: 2 - 0.75 * 5 = -1.75.
    for (double time : {0.0, 0.1, 0.3, 0.4}) {
        EXPECT_EQ(in.position.Sample(time), out.position.Sample(0.4 - time)) << time;
        EXPECT_FLOAT_EQ(in.alpha.Sample(time), out.alpha.Sample(0.4 - time)) << time;
    }
    EXPECT_EQ(in.position.Sample(0.0), (Vector3{1, -3, 0}));
    EXPECT_EQ(in.position.Sample(0.4), shown);
}

}  // namespace
}  // namespace engine
