// Screenshots: the canvas's pixels written to a PNG and read back.
#include "engine/backend/sdl/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "CanvasRig.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

class SoftwareCanvasTest : public ::testing::Test, protected test::CanvasRig {};

TEST_F(SoftwareCanvasTest, SavePngWritesTheSamePixelsThatAreDrawn) {
    camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});
    AddElement(60.0f, 60.0f, 50.0f, 30.0f).Object().AddComponent<Image>().SetColor(Color::Red());
    auto& text = AddElement(200.0f, 150.0f, 200.0f, 40.0f).Object().AddComponent<Text>();
    text.SetText("Pairline");
    Draw();
    const auto file = folder.Path() / "screenshot.png";
    ASSERT_TRUE(canvas->SavePng(file));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(read->w, kWidth);
    ASSERT_EQ(read->h, kHeight);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const uint8_t*>(read->pixels) + y * read->pitch;
        for (int x = 0; x < kWidth; ++x) {
            const Rgba saved{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
            differing += saved != At(x, y);
        }
    }
    SDL_FreeSurface(read);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(At(60, 60), test::kRed);
    EXPECT_EQ(At(0, 0), (Rgba{51, 102, 153, 255}));
}

TEST_F(SoftwareCanvasTest, AnUnwritablePathLogsAnError) {
    LogCapture log;
    Draw();
    EXPECT_FALSE(canvas->SavePng("/no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/folder/shot.png"));
}

TEST_F(SoftwareCanvasTest, TheScreenTakesTheCanvasSize) {
    Draw();
    EXPECT_EQ(Screen::Width(), float(kWidth));
    EXPECT_EQ(Screen::Height(), float(kHeight));
}

}  // namespace
}  // namespace engine
