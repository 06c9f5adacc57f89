// Loading PNG textures for an SDL renderer.
#include "engine/backend/sdl/render/SdlTextureStore.h"

#include <gtest/gtest.h>

#include "CanvasRig.h"

namespace engine {
namespace {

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

}  // namespace
}  // namespace engine
