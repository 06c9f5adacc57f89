// A 320 x 240 software canvas over a world with a camera and a UI canvas, and pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

namespace engine {

/// Found by argument lookup, so failure messages show colours as numbers.
inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}

}  // namespace engine

namespace engine::test {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

/// Channels within `tolerance` of each other: blending rounds differently per renderer.
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

/// The camera shows 10 world units across the canvas's 240 pixels (24 per unit), centred
/// on the origin; the UI's reference resolution is the canvas's, so one reference pixel
/// is one screen pixel.
struct CanvasRig {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    CanvasRig() {
        camera.SetOrthographicSize(5.0f);
        camera.SetBackgroundColor(Color::Black());
        ui.SetReferenceResolution({float(kWidth), float(kHeight)});
    }

    void Draw() { canvas->Render(world); }
    Rgba At(int x, int y) const { return canvas->PixelAt(x, y); }

    /// A UI element centred on the screen point (x, y), `width` x `height` screen pixels.
    RectTransform& AddElement(GameObject& parent, float x, float y, float width, float height) {
        auto& rect = parent.CreateChild("element").AddComponent<RectTransform>();
        rect.SetAnchor({0.0f, 1.0f});  // the top-left corner, so y can go down as on screen
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({width, height});
        rect.SetAnchoredPosition({x, -y});
        return rect;
    }
    RectTransform& AddElement(float x, float y, float width, float height) {
        return AddElement(ui.Object(), x, y, width, height);
    }

    GameLoop loop;
    HeadlessDriver driver{loop};
    World& world = loop.GetWorld();
    std::unique_ptr<SoftwareCanvas> canvas =
        SoftwareCanvas::Create(kWidth, kHeight, PAIRLINE_ASSETS);
    Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
    Canvas& ui = world.CreateObject("ui").AddComponent<Canvas>();
    TempFolder folder;  ///< for the files a test writes
};

/// An 8 x 8 PNG "quarters.png" in `folder` whose 4 x 4 quarters are red (top-left), green
/// (top-right), blue (bottom-right) and white (bottom-left); gives its path.
inline std::filesystem::path WriteQuartersPng(const TempFolder& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    const auto fill = [surface](int x, int y, SDL_Color c) {
        const SDL_Rect quarter{x, y, 4, 4};
        SDL_FillRect(surface, &quarter, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
    };
    fill(0, 0, {255, 0, 0, 255});
    fill(4, 0, {0, 255, 0, 255});
    fill(4, 4, {0, 0, 255, 255});
    fill(0, 4, {255, 255, 255, 255});
    const auto path = folder.Path() / "quarters.png";
    EXPECT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return path;
}

}  // namespace engine::test
