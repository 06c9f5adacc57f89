// The loading bar finds its "Progress" image and only ever fills further.
#include "screens/LoadingBar.h"

#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace {

// `expected` is the larger of the other two numbers: a fill of 0.6 with an amount of 0.4 stays at
// 0.6, while 0.2 with 1.0 goes to 1.0.
struct BarFillCase {
    float current;
    float amount;
    float expected;
};

class LoadingBarFillTest : public ::testing::TestWithParam<BarFillCase> {
  protected:
    engine::GameLoop loop;
};

TEST_P(LoadingBarFillTest, TakesTheLargerOfTheFillAndTheAmount) {
    engine::GameObject& object = loop.GetWorld().CreateObject("LoadingBar");
    // The child and its image must exist before the bar is added. No tick runs in this test, so
    // the bar has already looked its image up when `AddComponent` returns.
    engine::Image& image = object.CreateChild("Progress").AddComponent<engine::Image>();
    image.SetFillAmount(GetParam().current);
    LoadingBar& bar = object.AddComponent<LoadingBar>();
    ASSERT_EQ(bar.progressImg, &image);

    bar.FillAmount(GetParam().amount);

    EXPECT_FLOAT_EQ(image.FillAmount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LoadingBar, LoadingBarFillTest,
                         ::testing::Values(BarFillCase{0.0f, 0.4f, 0.4f},
                                           BarFillCase{0.6f, 0.4f, 0.6f},
                                           BarFillCase{0.6f, 0.6f, 0.6f},
                                           BarFillCase{0.2f, 1.0f, 1.0f}));

TEST(LoadingBar, WithoutAProgressChildHasNoImageAndIgnoresAmounts) {
    engine::GameLoop loop;
    engine::GameObject& object = loop.GetWorld().CreateObject("LoadingBar");
    object.AddComponent<engine::Image>();
    // Neither the image on the bar's own object nor the one on "Frame" may be taken, because the
    // lookup goes by the child's name.
    object.CreateChild("Frame").AddComponent<engine::Image>();
    LoadingBar& bar = object.AddComponent<LoadingBar>();

    EXPECT_EQ(bar.progressImg, nullptr);
    // With `progressImg` null, the call has to return without using it.
    bar.FillAmount(0.5f);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::Image>()->FillAmount(), 1.0f);
}

}  // namespace
