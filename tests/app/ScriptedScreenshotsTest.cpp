// A headless screenshot is the frame the loop drew in that tick, as a window shows it.
#include "headless/ScriptedScreenshots.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CanvasRig.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace {

using engine::test::kBlue;
using engine::test::kRed;

class ScriptedScreenshotsTest : public testing::Test, protected engine::test::CanvasRig {
  protected:
    /// The colour of the centre pixel of a written PNG.
    static engine::Rgba CentreOf(const std::filesystem::path& file) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
            IMG_Load(file.string().c_str()), SDL_FreeSurface);
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) {
            return {};
        }
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * (kHeight / 2);
        const uint8_t* pixel = row + 4 * (kWidth / 2);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// The end-of-frame waits of a tick run after its frame is drawn: what they change shows from
// the next tick on, in a picture as on a screen.
TEST_F(ScriptedScreenshotsTest, ATickIsShotAsDrawnBeforeItsEndOfFrameWaits) {
    engine::Image& image = AddElement(kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight)
                               .Object()
                               .AddComponent<engine::Image>();
    image.SetColor(engine::Color::Red());
    const auto turnBlueAtTheEndOfTheFirstTick = [](engine::Image& shown) -> engine::Routine {
        co_await engine::EndOfFrame{};
        shown.SetColor(engine::Color::Blue());
    };
    world.Routines().Start(turnBlueAtTheEndOfTheFirstTick(image));
    const std::vector<engine::ScriptedScreenshot> shots = {
        {1, (folder.Path() / "first.png").string()}, {2, (folder.Path() / "second.png").string()}};
    ScriptedScreenshots screenshots(*canvas, shots);
    loop.SetRenderer(&screenshots);
    driver.RunFrames(3);
    loop.SetRenderer(nullptr);

    EXPECT_TRUE(screenshots.AllWritten());
    EXPECT_EQ(CentreOf(folder.Path() / "first.png"), kRed);
    EXPECT_EQ(CentreOf(folder.Path() / "second.png"), kBlue);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2)
        << "only the named ticks are written";
}

}  // namespace
