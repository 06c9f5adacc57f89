// A frame drawn in memory by SDL's software renderer: screenshots and pixel tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/render/SdlFrameRenderer.h"
#include "engine/backend/sdl/render/SdlTextCache.h"
#include "engine/backend/sdl/render/SdlTextureStore.h"

struct SDL_Surface;
struct SDL_Texture;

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

    /// Draws W x H pictures from now on, as a resized window does; the textures stay. False,
    /// after an error line, when no picture of that size can be made (the size stays).
    [[nodiscard]] bool Resize(int width, int height);

    int Width() const;
    int Height() const;
    /// The pixel at (x, y) from the top-left corner; both must be inside.
    Rgba PixelAt(int x, int y) const;

  private:
    SoftwareCanvas() = default;

    /// The last frame: the surface, or after a resize the target's pixels read back.
    SDL_Surface& Picture() const;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // After a resize the renderer draws on `target` (the surface keeps its first size, as
    // the renderer is bound to it); `readBack` holds its pixels for SavePng.
    SDL_Texture* target = nullptr;
    SDL_Surface* readBack = nullptr;
    // Destroyed before the renderer, which owns their textures.
    std::unique_ptr<SdlTextureStore> textures;
    std::unique_ptr<SdlTextCache> texts;
    std::unique_ptr<SdlFrameRenderer> frameRenderer;
};

}  // namespace engine
