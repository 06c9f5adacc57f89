// The connection line drawn in software: red between the two cards and over them.
#include <gtest/gtest.h>

#include <memory>

#include "BoardViewRig.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/resources/Resources.h"
#include "themes/ThemeResource.h"

namespace view_test {
namespace {

bool IsRed(engine::Rgba pixel) {
    return pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
}

class MapUILineRenderTest : public ::testing::Test {
  protected:
    MapUILineRenderTest() {
        if (canvas) {
            ThemeResource::Load(canvas->Textures());
        }
    }
    ~MapUILineRenderTest() override {
        // The themes must not keep textures of the canvas that goes with this test: later
        // tests get sizes without pixels, as in a headless run.
        static engine::PngSizeTextureStore sizesOnly;
        ThemeResource::Load(sizesOnly);
    }

    std::unique_ptr<engine::SoftwareCanvas> canvas = engine::SoftwareCanvas::Create(
        int(BoardViewRig::kWidth), int(BoardViewRig::kHeight), engine::Resources::AssetDir());
    std::unique_ptr<BoardViewRig> rig =
        std::make_unique<BoardViewRig>(canvas ? &canvas->Textures() : nullptr);
};

TEST_F(MapUILineRenderTest, TheLineIsRedBetweenTheCardsAndOverThem) {
    ASSERT_TRUE(canvas);
    // Row 1 from (1, 1) to (1, 5), the cells between them empty.
    rig->StartWith(BoardViewRig::Board({{{1, 1}, 3}, {{1, 5}, 3}, {{3, 3}, 6}, {{3, 4}, 6}}));
    const nlohmann::json layout = rig->Events("board").back();
    const float x0 = layout["cell0"][0], y0 = layout["cell0"][1];
    const float dx = layout["step"][0], dy = layout["step"][1];
    const auto PixelAt = [&](float col, float row) {
        return canvas->PixelAt(int(x0 + col * dx), int(y0 + row * dy));
    };
    canvas->Render(rig->loop.GetWorld());
    ASSERT_FALSE(IsRed(PixelAt(3.0f, 1.0f)));  // no line before the pair
    const engine::Rgba cardBefore = PixelAt(1.25f, 1.0f);

    rig->Tap(Cell(1, 1));
    rig->Tap(Cell(1, 5));
    canvas->Render(rig->loop.GetWorld());  // within the line's 0.05 s

    for (float col : {2.0f, 3.0f, 4.0f}) {
        EXPECT_TRUE(IsRed(PixelAt(col, 1.0f))) << "between the cards at column " << col;
    }
    for (float col : {1.25f, 4.75f}) {
        EXPECT_TRUE(IsRed(PixelAt(col, 1.0f))) << "over a card at column " << col;
    }
    EXPECT_FALSE(IsRed(cardBefore));
    EXPECT_FALSE(IsRed(PixelAt(3.0f, 1.3f)));  // the line is thin
    EXPECT_FALSE(IsRed(PixelAt(3.5f, 3.0f)));  // only one line
}

}  // namespace
}  // namespace view_test
