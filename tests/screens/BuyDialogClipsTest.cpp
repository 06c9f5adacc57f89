// The buy dialog's two clips.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/render/Image.h"
#include "screens/BuyDialogClips.h"

namespace {

using engine::Image;
using engine::Vector3;
using engine::test::AnimationFixture;

// Plays the opening and closing clips on the fixture's panel and samples position, scale and alpha
// at the start, on the way and at the end. The clips are added for one resting position, and the
// place they start from or end at is derived from it.
class BuyDialogClipsTest : public AnimationFixture {
  public:
    BuyDialogClipsTest() { AddBuyDialogClips(animation, shown); }

    const Vector3 shown = {400.0f, 200.0f, 0.0f};
    const Vector3 below = {400.0f, 200.0f - kBuyDialogDrop, 0.0f};
    Image& background = panel.AddComponent<Image>();
    // Adding a half rounds to the nearest tick; the bare cast would turn 17.999 into 17.
    const uint64_t ticksEachWay = static_cast<uint64_t>(kBuyDialogSeconds * 60.0 + 0.5);
};

TEST_F(BuyDialogClipsTest, OpenSlidesUpFadingInAndRestoresAShrunkDialog) {
    panel.GetTransform().SetLocalScale({});  // as a purchase leaves it
    animation.Play(kOpenBuyDialog);
    // The clip's first pose applies inside Play, before any tick.
    EXPECT_EQ(Position(), below);
    EXPECT_EQ(background.Alpha(), 0.0f);
    EXPECT_EQ(Scale(), Vector3::One());
    Tick(ticksEachWay / 2);
    EXPECT_GT(Position().y, below.y);
    EXPECT_LT(Position().y, shown.y);
    EXPECT_GT(background.Alpha(), 0.5f) << "eased out: more than half way at half time";
    // The rest of the ticks, also when the number is odd: 15 splits into 7 and 8.
    Tick(ticksEachWay - ticksEachWay / 2);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Position(), shown);
    EXPECT_EQ(background.Alpha(), 1.0f);
}

TEST_F(BuyDialogClipsTest, CloseSlidesBackDownFadingOut) {
    animation.Play(kOpenBuyDialog);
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

}  // namespace
