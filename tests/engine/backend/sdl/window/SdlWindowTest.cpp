/*
 * Opens real SdlWindow objects on SDL's dummy driver and checks their properties, renderer,
 * clearing and full screen state. What the class does not show is read through SDL from its
 * renderer, and what it reports is read from a log capture set up before each test opens its
 * window. The driver is chosen through an environment variable, so that must be set before Open is
 * called.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "DummyVideo.h"
#include "engine/backend/sdl/window/SdlWindow.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Any game's name: the window has none of its own.
constexpr const char* kTitle = "Other Game";

class SdlWindowTest : public ::testing::Test {
  protected:
    test::DummyVideo video;
    LogCapture log;
};

TEST_F(SdlWindowTest, OpensALandscapeResizableHighDpiWindowWithTheGivenTitle) {
    const auto window = SdlWindow::Open(kTitle, 1);
    ASSERT_NE(window, nullptr);
    // The window's SDL handle is reached through its renderer, so title and flags can be asked of
    // SDL itself.
    SDL_Window* handle = SDL_RenderGetWindow(window->Renderer());
    EXPECT_STREQ(SDL_GetWindowTitle(handle), "Other Game");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SdlWindow : \"Other Game\""));
    const Uint32 flags = SDL_GetWindowFlags(handle);
    EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
    EXPECT_EQ(window->Size(), (WindowSize{1280, 720}));
    EXPECT_EQ(window->DrawableSize(), (WindowSize{1280, 720}));
    // The scale is 1 because the drawable size equals the window size here.
    EXPECT_FLOAT_EQ(window->PixelScale(), 1.0f);
}

TEST_F(SdlWindowTest, FallsBackToSoftwareAndSaysSoOnce) {
    // The dummy driver has no accelerated renderer; its software one claims vsync when
    // asked but does not wait, so frames must still be paced.
    const auto window = SdlWindow::Open(kTitle, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Accelerated());
    EXPECT_FALSE(window->VSyncActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no accelerated renderer"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "software renderer"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "pixel scale 1"));
    // Counting the entries that mention vsync shows that the setup is reported in one line and not
    // repeated.
    int setupLines = 0;
    for (const LogEntry& entry : log.Entries()) {
        setupLines += entry.text.find("vsync") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(setupLines, 1);
}

TEST_F(SdlWindowTest, ClearPaintsOverTheLastFrameInADarkColour) {
    const auto window = SdlWindow::Open(kTitle, 0);
    ASSERT_NE(window, nullptr);
    // The frame is painted white first, so a Clear that did nothing would leave 255 in each
    // channel. White also stays the renderer's draw colour, so Clear has to choose its own.
    SDL_SetRenderDrawColor(window->Renderer(), 255, 255, 255, 255);
    SDL_RenderClear(window->Renderer());
    window->Clear();
    Uint8 rgba[4] = {};
    const SDL_Rect corner{0, 0, 1, 1};
    // Reading one pixel of four bytes makes the row length 4, which just fills the array.
    ASSERT_EQ(SDL_RenderReadPixels(window->Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0)
        << SDL_GetError();
    // Only red, green and blue are checked; alpha says nothing about how dark the colour is.
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_LT(rgba[channel], 64) << "channel " << channel;
    }
}

TEST_F(SdlWindowTest, FullscreenTogglesOnAndOff) {
    const auto window = SdlWindow::Open(kTitle, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsFullscreen());
    window->ToggleFullscreen();
    EXPECT_TRUE(window->IsFullscreen());
    window->ToggleFullscreen();
    EXPECT_FALSE(window->IsFullscreen());
}

TEST_F(SdlWindowTest, NoVideoDriverGivesNoWindowAndAClearError) {
    // This replaces the driver chosen by the fixture. The change outlives the test, but the next
    // DummyVideo overwrites it with the dummy driver again.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SdlWindow::Open(kTitle, 1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not open the game window"));
}

TEST_F(SdlWindowTest, AWindowCanBeOpenedAgainAfterTheFirstCloses) {
    // The returned pointer is a temporary, so the first window is destroyed as soon as this check
    // is done and is closed before the second one opens.
    ASSERT_NE(SdlWindow::Open(kTitle, 0), nullptr);
    EXPECT_NE(SdlWindow::Open(kTitle, 0), nullptr);
}

}  // namespace
}  // namespace engine
