// Keeping rendered texts between frames, and letting them go.
#include "engine/backend/sdl/render/SdlTextCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawItem.h"

namespace engine {
namespace {

// Owns a renderer for the textures the cache makes. Its 8 x 8 surface is enough because these
// tests look at textures and counts, not at drawn pixels. The renderer is destroyed before the
// surface it draws into.
struct SurfaceRenderer {
    SurfaceRenderer() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SurfaceRenderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

class SdlTextCacheTest : public ::testing::Test {
  protected:
    // `source` says which component a text belongs to. The tests pass the addresses of `first` and
    // `second` for two components; the ints themselves are not read.
    static TextDraw Label(const void* source, std::string text, uint64_t revision = 0) {
        TextDraw draw;
        draw.text = std::move(text);
        draw.source = source;
        draw.revision = revision;
        return draw;
    }

    // Must stay declared before `cache`: members are built in this order and destroyed in reverse,
    // so the renderer is there for the cache's whole life.
    SurfaceRenderer target;
    SdlTextCache cache{*target.renderer, SdlTextCache::FontFiles::In(PAIRLINE_ASSETS)};
    int first = 0;
    int second = 0;
};

TEST_F(SdlTextCacheTest, AnUnchangedTextIsRenderedOnce) {
    const TextImage image = cache.Get(Label(&first, "Score"), 20);
    ASSERT_NE(image.texture, nullptr);
    EXPECT_GT(image.width, 0);
    cache.EndFrame();
    EXPECT_EQ(cache.Get(Label(&first, "Score"), 20).texture, image.texture);
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(SdlTextCacheTest, ANewRevisionSizeOrComponentRendersAnew) {
    struct Case {
        const char* name;
        TextDraw draw;
        int size;
    };
    const Case cases[] = {
        {"new revision", Label(&first, "Score", 1), 20},
        {"new size", Label(&first, "Score"), 40},
        {"other component", Label(&second, "Score"), 20},
    };
    for (const Case& c : cases) {
        // A cache for each case makes the expected size exactly 2, the text before and the text
        // after. As both are still held, their texture pointers can be compared without one having
        // reused the other's address.
        SdlTextCache fresh{*target.renderer, SdlTextCache::FontFiles::In(PAIRLINE_ASSETS)};
        const TextImage before = fresh.Get(Label(&first, "Score"), 20);
        const TextImage after = fresh.Get(c.draw, c.size);
        EXPECT_NE(after.texture, nullptr) << c.name;
        EXPECT_NE(after.texture, before.texture) << c.name;
        EXPECT_EQ(fresh.Size(), 2u) << c.name;
    }
}

// Source, revision and size are the same for both, so only the string tells them apart. Were the
// first image handed out again, the two widths would be equal.
TEST_F(SdlTextCacheTest, AnotherStringAtTheSameSourceAndRevisionIsNotMistakenForTheOld) {
    const int shortWidth = cache.Get(Label(&first, "Go"), 20).width;
    const int longWidth = cache.Get(Label(&first, "A much longer label"), 20).width;
    EXPECT_GT(longWidth, 3 * shortWidth);
}

TEST_F(SdlTextCacheTest, ATextNotDrawnForAWhileIsDropped) {
    cache.Get(Label(&first, "Kept"), 20);
    cache.Get(Label(&second, "Dropped"), 20);
    // Runs kIdleFrames + 1 times. "Dropped" was last asked for in the first of these frames, so it
    // has gone kIdleFrames frames without a draw when the loop ends.
    for (uint64_t frame = 0; frame <= SdlTextCache::kIdleFrames; ++frame) {
        cache.Get(Label(&first, "Kept"), 20);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(SdlTextCacheTest, AFontSizeIsClosedWithTheLastTextRenderedAtIt) {
    TextDraw bold = Label(&second, "Paused");
    bold.bold = true;
    cache.Get(Label(&first, "Score"), 20);
    cache.Get(bold, 20);
    cache.Get(Label(&second, "Lv.1"), 30);
    // Plain 20, bold 20 and plain 30: weight and size each need a font of their own.
    EXPECT_EQ(cache.OpenFonts(), 3u);
    // Only the plain 20 goes on being drawn, as on a screen that has replaced the other.
    for (uint64_t frame = 0; frame <= SdlTextCache::kIdleFrames + 1; ++frame) {
        cache.Get(Label(&first, "Score"), 20);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.OpenFonts(), 1u);
    // A size asked for again opens again.
    EXPECT_NE(cache.Get(Label(&second, "Lv.1"), 30).texture, nullptr);
    EXPECT_EQ(cache.OpenFonts(), 2u);
}

TEST_F(SdlTextCacheTest, TheCacheNeverHoldsMoreThanItsLimit) {
    // Gives more distinct addresses than the cache has room for. The vector does not grow
    // afterwards, so they stay valid and different. No frame ends in the loop, so the limit has to
    // be kept by Get itself.
    std::vector<int> sources(SdlTextCache::kMaxEntries + 10);
    for (int& source : sources) {
        cache.Get(Label(&source, "x"), 12);
    }
    EXPECT_EQ(cache.Size(), SdlTextCache::kMaxEntries);
}

TEST_F(SdlTextCacheTest, AMissingFontLogsAnErrorAndRendersNothing) {
    // Set up before the cache, so the error is caught whether the font is opened by the
    // constructor or by the first Get.
    LogCapture log;
    SdlTextCache broken{*target.renderer, {"/no/such/font.ttf", "/no/such/bold.ttf"}};
    EXPECT_EQ(broken.Get(Label(&first, "Score"), 20).texture, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
}

}  // namespace
}  // namespace engine
