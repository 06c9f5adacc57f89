// The theme gallery drawn in software at the window's first size: the pixels a person sees.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ThemeGalleryScene.h"
#include "themes/ThemeResource.h"

namespace {

using engine::Rgba;

constexpr Rgba kBackground{33, 51, 74, 255};

bool Near(Rgba pixel, Rgba expected) {
    const auto close = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
    return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
}

class ThemeGalleryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = engine::SoftwareCanvas::Create(1280, 720, engine::Resources::AssetDir());
        ASSERT_TRUE(canvas);
        ThemeResource::Load(canvas->Textures());
        SceneCatalog::RegisterAll(loop.GetWorld());
        ASSERT_TRUE(loop.GetWorld().LoadScene(ThemeGalleryScene::kName));
        engine::HeadlessDriver(loop).RunFrames(1);
        canvas->Render(loop.GetWorld());
    }

    Rgba At(int x, int y) const { return canvas->PixelAt(x, y); }

    std::unique_ptr<engine::SoftwareCanvas> canvas;
    engine::GameLoop loop;
};

TEST_F(ThemeGalleryTest, ShowsEveryThemesPicturesOnCardsOverTheBackground) {
    ASSERT_GE(ThemeResource::Instance().ThemeCount(), 5);
    EXPECT_TRUE(Near(At(1270, 710), kBackground));
    // The first card of each of the top three themes: a picture, not the background, and
    // the three differ from each other.
    const Rgba first[] = {At(41, 89), At(373, 89), At(705, 89)};
    for (const Rgba& pixel : first) {
        EXPECT_FALSE(Near(pixel, kBackground));
    }
    EXPECT_FALSE(Near(first[0], first[1]) && Near(first[1], first[2]));
}

TEST_F(ThemeGalleryTest, ShowsTheRedLineAndBarsFilledToSixTenths) {
    EXPECT_TRUE(Near(At(1080, 140), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(1100, 506), {77, 204, 89, 255}));   // inside the horizontal fill
    EXPECT_TRUE(Near(At(1220, 506), kBackground));          // past six tenths of it
    EXPECT_TRUE(Near(At(1054, 450), {242, 179, 51, 255}));  // inside the vertical fill
    EXPECT_TRUE(Near(At(1054, 330), kBackground));          // above six tenths of it
}

TEST_F(ThemeGalleryTest, WritesEachThemesNameInWhite) {
    int white = 0;
    for (int x = 64; x < 220; ++x) {
        for (int y = 20; y < 44; ++y) {
            const Rgba pixel = At(x, y);
            white += pixel.r > 220 && pixel.g > 220 && pixel.b > 220 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 100);
}

}  // namespace
