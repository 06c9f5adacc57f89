// The slide-and-fade clips a dialog opens and closes with.
#include <gtest/gtest.h>

#include "engine/animation/ClipBuilders.h"

namespace engine {
namespace {

TEST(ClipBuilders, InAndOutAreEachOthersWayBack) {
    const Vector3 shown = {1, 2, 0};
    const Vector3 offset = {0, -5, 0};
    const AnimationClip in = SlideAndFadeIn(shown, offset, 0.4, Ease::Linear);
    const AnimationClip out = SlideAndFadeOut(shown, offset, 0.4, Ease::Linear);
    EXPECT_EQ(in.Length(), 0.4);
    EXPECT_EQ(out.Length(), 0.4);
    // Each time is paired with its mirror, 0.4 - time. The two ends compare the start of one clip
    // with the end of the other, and the inner times check the path between them.
    for (double time : {0.0, 0.1, 0.3, 0.4}) {
        EXPECT_EQ(in.position.Sample(time), out.position.Sample(0.4 - time)) << time;
        EXPECT_FLOAT_EQ(in.alpha.Sample(time), out.alpha.Sample(0.4 - time)) << time;
    }
    EXPECT_EQ(in.position.Sample(0.0), (Vector3{1, -3, 0}));
    EXPECT_EQ(in.position.Sample(0.4), shown);
}

}  // namespace
}  // namespace engine
