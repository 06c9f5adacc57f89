// A frame drawn in memory by SDL's software renderer: screenshots and pixel tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/render/SdlFrameRenderer.h"
#include "engine/backend/sdl/render/SdlTextCache.h"
#include "engine/backend/sdl/render/SdlTextureStore.h"

struct SDL_Surface;

namespace engine {

/// One pixel read back, 0 to 255 per channel.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

/// Needs no video driver and no display. Textures for the world it draws must come from
/// its own Textures(), as they belong to its renderer.
class SoftwareCanvas {
  public:
    /// Null, after an error line that says why, when the surface or renderer cannot be
    /// made. Textures and fonts are looked up under `assetRoot`.
    [[nodiscard]] static std::unique_ptr<SoftwareCanvas> Create(
        int width, int height, const std::filesystem::path& assetRoot);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    TextureStore& Textures() { return *textures; }
    /// What draws on it, for GameLoop::SetRenderer; SavePng and PixelAt see every frame it
    /// drew.
    FrameRenderer& Renderer() { return *frameRenderer; }
    /// Draws the world's frame and waits until every pixel of it is on the surface.
    void Render(const World& world);
    /// Writes the last frame as a PNG; false, after an error line, when it cannot.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const;
    int Height() const;
    /// The pixel at (x, y) from the top-left corner; both must be inside.
    Rgba PixelAt(int x, int y) const;

  private:
    SoftwareCanvas() = default;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Destroyed before the renderer, which owns their textures.
    std::unique_ptr<SdlTextureStore> textures;
    std::unique_ptr<SdlTextCache> texts;
    std::unique_ptr<SdlFrameRenderer> frameRenderer;
};

}  // namespace engine
