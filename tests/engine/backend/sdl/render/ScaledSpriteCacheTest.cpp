// Scaled sprite cuts: they look as drawn directly, keep their tint, and stay bounded.
#include "engine/backend/sdl/render/ScaledSpriteCache.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace engine {
namespace {

/// A software renderer on a 160 x 160 surface, with the card atlas as a blended texture.
class ScaledSpriteCacheTest : public ::testing::Test {
  protected:
    // DrawOnce reads kSide * kSide pixels in one run, which needs rows without padding: 160 pixels
    // of 4 bytes make 640 bytes a row.
    static constexpr int kSide = 160;

    // The renderer draws straight into `surface`, which is how the tests can read pixels back. The
    // texture takes its own copy of the picture, so both loaded surfaces can go at once. Linear
    // scaling is set on the atlas because the direct draws, which the cached ones are compared
    // with, scale from it.
    ScaledSpriteCacheTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_Surface* loaded = IMG_Load(PAIRLINE_ASSETS "/themes/animals/cards.png");
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        atlas = SDL_CreateTextureFromSurface(renderer, converted);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(loaded);
        SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        cache.emplace(*renderer);
    }
    // The order matters: the cache refers to the renderer and goes before it, and the surface goes
    // last because the software renderer draws into it.
    ~ScaledSpriteCacheTest() override {
        cache.reset();
        SDL_DestroyTexture(atlas);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    /// A cut asked for in two frames in a row, as a frame renderer would.
    SDL_Texture* Kept(const ScaledSpriteCache::Cut& cut) {
        // The first Get only notes the cut, EndFrame closes that frame, and the Get of the next
        // frame hands out the scaled copy. That second frame is left open, so a test that counts
        // frames has to close it with its own EndFrame.
        cache->Get(atlas, cut);
        cache->EndFrame();
        return cache->Get(atlas, cut);
    }
    /// Clears to opaque grey, draws `texture` tinted onto `target` and reads the surface.
    std::vector<Uint32> DrawOnce(SDL_Texture* texture, const SDL_Rect* source,
                                 const SDL_FRect& target, SDL_Color tint) {
        SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyF(renderer, texture, source, &target);
        // SDL may queue draw calls; without the flush the surface could still hold the pixels of
        // an earlier draw.
        SDL_RenderFlush(renderer);
        const auto* first = static_cast<const Uint32*>(surface->pixels);
        return {first, first + kSide * kSide};
    }
    /// The largest difference of any channel of any pixel.
    static int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Takes the four 8-bit channels one by one. They become int before the subtraction,
            // since unsigned values would wrap: 0xfd against 0xff has to give 2, not a huge
            // number.
            for (int shift = 0; shift < 32; shift += 8) {
                const int difference =
                    std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff));
                largest = std::max(largest, difference);
            }
        }
        return largest;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* atlas = nullptr;
    std::optional<ScaledSpriteCache> cache;
};

TEST_F(ScaledSpriteCacheTest, AKeptCutLooksAsTheCutScaledDirectlyTintedOrNot) {
    struct Case {
        const char* name;
        SDL_Rect cut;
        SDL_FPoint at;
        int width, height;
        SDL_Color tint;
    };
    const Case cases[] = {
        {"card at half size", {96, 0, 96, 112}, {10.0f, 10.0f}, 48, 56, {255, 255, 255, 255}},
        {"card at a board's size",
         {192, 112, 96, 112},
         {20.5f, 7.25f},
         49,
         57,
         {255, 255, 255, 255}},
        {"card enlarged", {288, 0, 96, 112}, {0.0f, 0.0f}, 130, 150, {255, 255, 255, 255}},
        {"tinted", {96, 0, 96, 112}, {30.0f, 30.0f}, 61, 71, {255, 128, 40, 255}},
        {"half transparent", {96, 0, 96, 112}, {30.0f, 30.0f}, 61, 71, {255, 255, 255, 128}},
        {"clipped by the edge",
         {384, 112, 96, 112},
         {120.0f, 130.0f},
         70,
         80,
         {200, 255, 200, 200}},
    };
    for (const Case& c : cases) {
        const SDL_FRect target{c.at.x, c.at.y, float(c.width), float(c.height)};
        const auto direct = DrawOnce(atlas, &c.cut, target, c.tint);
        // The tint's red, green and blue are part of the cut, its alpha is not, so one copy can
        // serve a sprite that fades.
        SDL_Texture* scaled = Kept(
            {c.cut.x, c.cut.y, c.cut.w, c.cut.h, c.width, c.height, c.tint.r, c.tint.g, c.tint.b});
        ASSERT_NE(scaled, nullptr) << c.name;
        // The copy carries the tint; only the alpha is left to the draw.
        const auto cached = DrawOnce(scaled, nullptr, target, {255, 255, 255, c.tint.a});
        // The cached way rounds to 8 bits once when the copy is made and again when it is drawn,
        // so a difference of up to 2 in 255 is let through.
        EXPECT_LE(LargestDifference(direct, cached), 2) << c.name;
    }
}

TEST_F(ScaledSpriteCacheTest, ScalingLeavesTheSourcesBlendModeAndTintAsTheyWere) {
    // None of these is SDL's default of 255, so a cache that reset the atlas to defaults, instead
    // of putting back what it found, would fail here.
    SDL_SetTextureColorMod(atlas, 10, 20, 30);
    SDL_SetTextureAlphaMod(atlas, 40);
    ASSERT_NE(Kept({0, 0, 96, 112, 48, 56}), nullptr);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureBlendMode(atlas, &blend);
    SDL_GetTextureColorMod(atlas, &r, &g, &b);
    SDL_GetTextureAlphaMod(atlas, &a);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(ScaledSpriteCacheTest, TheRenderersOwnScaleNeitherScalesTheCutAgainNorIsLost) {
    const ScaledSpriteCache::Cut cut{96, 0, 96, 112, 48, 56};
    const SDL_FRect target{10.0f, 10.0f, 48.0f, 56.0f};
    const auto unscaled = DrawOnce(Kept(cut), nullptr, target, {255, 255, 255, 255});
    // A new cache forgets the copy made above, so the cut is scaled again, this time with the
    // renderer's scale at 2. The pixels in `unscaled` are a copy and outlast the old texture.
    cache.emplace(*renderer);
    SDL_RenderSetScale(renderer, 2.0f, 2.0f);  // as on a high-DPI display
    SDL_Texture* scaled = Kept(cut);
    float scaleX = 0.0f;
    SDL_RenderGetScale(renderer, &scaleX, nullptr);
    EXPECT_EQ(scaleX, 2.0f);
    // Back to 1 before comparing, so that `target` covers the same 48 x 56 pixels as in the first
    // draw.
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(LargestDifference(unscaled, DrawOnce(scaled, nullptr, target, {255, 255, 255, 255})),
              0);
}

TEST_F(ScaledSpriteCacheTest, ACutIsScaledOnlyWhenAskedForInTwoFramesInARow) {
    struct Case {
        const char* name;
        std::vector<int> askedPerFrame;  // how often the cut is asked for in each frame
        bool scaled;
    };
    // Asking twice within a frame counts as one frame, and a frame without the cut breaks the row:
    // {1, 0, 1} ends with null, just as {1} does.
    const Case cases[] = {
        {"once", {1}, false},
        {"twice in one frame", {2}, false},
        {"two frames in a row", {1, 1}, true},
        {"with a frame between", {1, 0, 1}, false},
        {"three frames in a row", {1, 1, 1}, true},
    };
    const ScaledSpriteCache::Cut cut{0, 0, 96, 112, 48, 56};
    for (const Case& c : cases) {
        // Starts each case with an empty cache; otherwise the cut noted by one case could count as
        // the earlier frame of the next.
        cache.emplace(*renderer);
        SDL_Texture* last = nullptr;
        for (int asked : c.askedPerFrame) {
            for (int i = 0; i < asked; ++i) {
                last = cache->Get(atlas, cut);
            }
            cache->EndFrame();
        }
        EXPECT_EQ(last != nullptr, c.scaled) << c.name;
    }
}

// Frame 0 asks for 20 x 30, frame 1 for 21 x 31, and so on, so no size is seen in two frames. An
// entry that is still waiting has no copy and adds nothing to Pixels().
TEST_F(ScaledSpriteCacheTest, ASizeChangingEveryFrameIsNeverScaledNorPilesUp) {
    for (int frame = 0; frame < 200; ++frame) {
        EXPECT_EQ(cache->Get(atlas, {0, 0, 96, 112, 20 + frame, 30 + frame}), nullptr) << frame;
        cache->EndFrame();
        EXPECT_EQ(cache->Size(), 1u) << frame;  // only the latest size, waiting for the next frame
    }
    EXPECT_EQ(cache->Pixels(), 0u);
}

TEST_F(ScaledSpriteCacheTest, ACutNoLongerDrawnIsDroppedAfterTheIdleFrames) {
    ASSERT_NE(Kept({0, 0, 96, 112, 48, 56}), nullptr);
    cache->EndFrame();  // the frame that drew it
    // After the frame that drew it, the copy outlives exactly kIdleFrames frames without a draw;
    // the one EndFrame after this loop drops it.
    for (uint64_t frame = 0; frame < ScaledSpriteCache::kIdleFrames; ++frame) {
        cache->EndFrame();
    }
    EXPECT_EQ(cache->Size(), 1u);
    cache->EndFrame();
    EXPECT_EQ(cache->Size(), 0u);
    EXPECT_EQ(cache->Pixels(), 0u);
}

TEST_F(ScaledSpriteCacheTest, LargeCutsStayWithinThePixelBudgetDroppingTheOldest) {
    // Each about a quarter of the budget: the fifth must push out the first.
    const int side = 1024;
    std::vector<ScaledSpriteCache::Cut> cuts;
    for (int i = 0; i < 5; ++i) {
        // Widths run from 1024 down to 1020, so that the five are different cuts while each still
        // has about a million pixels.
        cuts.push_back({0, 0, 96, 112, side - i, side});
    }
    for (const auto& cut : cuts) {
        EXPECT_NE(Kept(cut), nullptr);
        // Closes the frame Kept left open, so each cut was last used in an earlier frame than the
        // next one and "oldest" is well defined.
        cache->EndFrame();
        EXPECT_LE(cache->Pixels(), ScaledSpriteCache::kMaxPixels);
    }
    // The first one is asked for anew: it comes back unscaled, unlike the latest.
    EXPECT_EQ(cache->Get(atlas, cuts.front()), nullptr);
    EXPECT_NE(cache->Get(atlas, cuts.back()), nullptr);
}

}  // namespace
}  // namespace engine
