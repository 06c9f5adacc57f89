// Loading PNG textures for an SDL renderer.
#include "engine/backend/sdl/render/SdlTextureStore.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "CanvasRig.h"

namespace engine {
namespace {

// The picture lies in a temporary folder, not among the assets, and its name stays the full path
// it was loaded by. The second Load must return the very same pointer, not an equal texture.
TEST(SdlTextureStore, ATextureKnowsItsPathAndSizeAndIsLoadedOnce) {
    auto canvas = SoftwareCanvas::Create(16, 16, PAIRLINE_ASSETS);
    ASSERT_NE(canvas, nullptr);
    const TempFolder folder;
    const std::string path = test::WriteQuartersPng(folder).string();
    const Texture* texture = canvas->Textures().Load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, path);
    EXPECT_EQ(texture->width, 8);
    EXPECT_EQ(texture->height, 8);
    EXPECT_EQ(canvas->Textures().Load(path), texture);
}

TEST(SdlTextureStore, PathsAreFoundUnderTheAssetFolder) {
    auto canvas = SoftwareCanvas::Create(16, 16, PAIRLINE_ASSETS);
    const Texture* atlas = canvas->Textures().Load("ui/pixel.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width, 4);
    EXPECT_EQ(atlas->height, 4);
}

TEST(SdlTextureStore, AnUnloadedTextureLosesItsPixelsAndIsReadAgainOnTheNextLoad) {
    auto canvas = SoftwareCanvas::Create(16, 16, PAIRLINE_ASSETS);
    // This cast is valid only while SoftwareCanvas keeps an SdlTextureStore behind Textures().
    auto& store = static_cast<SdlTextureStore&>(canvas->Textures());
    const Texture* first = store.Load("ui/pixel.png");
    ASSERT_NE(store.Find(first), nullptr);
    EXPECT_TRUE(store.Unload("ui/pixel.png"));
    // `first` is still used as a key after the unload: Find and SolidColor must take such a
    // pointer and answer with nothing. The second Unload returns false because nothing is loaded
    // under that path any more.
    EXPECT_EQ(store.Find(first), nullptr);
    EXPECT_FALSE(store.SolidColor(first));
    EXPECT_FALSE(store.Unload("ui/pixel.png"));

    const Texture* again = store.Load("ui/pixel.png");
    EXPECT_NE(store.Find(again), nullptr);
    EXPECT_TRUE(store.SolidColor(again));
}

TEST(SdlTextureStore, OnlyAPictureOfOneColourHasASolidColour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // The inner block ends the store's life before SDL_DestroyRenderer, since the store holds a
    // reference to the renderer.
    const TempFolder folder;
    {
        SdlTextureStore store(*renderer, PAIRLINE_ASSETS);
        const std::optional<SDL_Color> blank = store.SolidColor(store.Load("ui/pixel.png"));
        ASSERT_TRUE(blank.has_value());
        EXPECT_EQ((std::array{blank->r, blank->g, blank->b, blank->a}),
                  (std::array<Uint8, 4>{255, 255, 255, 255}));
        EXPECT_FALSE(store.SolidColor(store.Load(test::WriteQuartersPng(folder).string())));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Opaque is not the same as one colour: the quarters picture has no solid colour in the test
// above, yet counts as opaque here because each of its pixels has full alpha.
TEST(SdlTextureStore, OnlyAPictureWithoutSeeThroughPixelsIsOpaque) {
    auto canvas = SoftwareCanvas::Create(16, 16, PAIRLINE_ASSETS);
    ASSERT_NE(canvas, nullptr);
    const TempFolder folder;
    auto& store = static_cast<SdlTextureStore&>(canvas->Textures());
    EXPECT_TRUE(store.IsOpaque(store.Load(test::WriteQuartersPng(folder).string())));
    // A glow fading out to its edges.
    EXPECT_FALSE(store.IsOpaque(store.Load("ui/hint_marker.png")));
}

}  // namespace
}  // namespace engine
