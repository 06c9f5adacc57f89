// The easing curves: exact ends and their shape in between.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Checks the easing function by plain calls, without a loop or a tween. The exact end values
// matter because a tween that ends on 1.0 lands precisely on its target. A curve missing from this
// list skips the check of its ends.
constexpr Ease kAllEases[] = {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << int(ease);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << int(ease);
    }
}

TEST(Ease, CurvesTakeTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad fits 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. InOutQuad joins two halves at
    // 0.5: 2 · 0.25² = 0.125 before it, 1 - 2 · 0.25² = 0.875 after.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << int(c.ease) << " at " << c.t;
    }
}

TEST(Ease, OutBackOvershootsAndSettlesBack) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.05f);
    EXPECT_LT(Evaluate(Ease::OutBack, 0.95f), Evaluate(Ease::OutBack, 0.7f));
}

}  // namespace
}  // namespace engine
