// Screenshots: the canvas's pixels written to a PNG and read back.
#include "engine/backend/sdl/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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

TEST_F(SoftwareCanvasTest, AnUnwritablePathLogsTheFileAndTheReason) {
    std::ofstream(folder.Path() / "plain-file") << "not a folder";
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {"/no/such/folder/shot.png", "No such file or directory"},
        {folder.Path() / "plain-file" / "shot.png", "Not a directory"},
        // Not a regular file, and full only once the buffer is flushed at the close.
        {"/dev/full", "No space left on device"},
    };
    Draw();
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(canvas->SavePng(c.file)) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string() + ": " + c.reason)) << c.file;
    }
}

/// Lowers the largest file this process may write, and turns the signal that going past it
/// sends into a failed write.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

TEST_F(SoftwareCanvasTest, APartlyWrittenPngIsReportedAndRemoved) {
    Draw();
    const auto file = folder.Path() / "shot.png";
    LogCapture log;
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(canvas->SavePng(file));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string() + ": File too large"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SoftwareCanvasTest, TheScreenTakesTheCanvasSize) {
    Draw();
    EXPECT_EQ(Screen::Width(), float(kWidth));
    EXPECT_EQ(Screen::Height(), float(kHeight));
}

// A resized canvas draws, reads back and writes pictures of its new size, larger or smaller,
// with what was drawn before the resize (here a text's glyphs) still at hand.
TEST_F(SoftwareCanvasTest, AResizedCanvasDrawsAndWritesPicturesOfItsNewSize) {
    camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});
    AddElement(0.0f, 0.0f, 40.0f, 40.0f).Object().AddComponent<Image>().SetColor(Color::Red());
    AddElement(100.0f, 100.0f, 120.0f, 40.0f).Object().AddComponent<Text>().SetText("Pairline");
    Draw();
    const struct { int width, height; } sizes[] = {{640, 480}, {160, 90}, {kWidth, kHeight}};
    for (const auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        ASSERT_TRUE(canvas->Resize(width, height));
        Draw();
        EXPECT_EQ(Screen::Width(), float(width));
        EXPECT_EQ(Screen::Height(), float(height));
        ASSERT_EQ(canvas->Width(), width);
        ASSERT_EQ(canvas->Height(), height);
        // The reference layout scales with the smaller side: the red square stays in the corner.
        EXPECT_EQ(At(1, 1), test::kRed);
        EXPECT_EQ(At(width - 1, 0), (Rgba{51, 102, 153, 255}));
        const auto file = folder.Path() / "resized.png";
        ASSERT_TRUE(canvas->SavePng(file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        EXPECT_EQ(loaded->w, width);
        EXPECT_EQ(loaded->h, height);
        SDL_FreeSurface(loaded);
    }
}

}  // namespace
}  // namespace engine
