// Draws each frame's draw list with an SDL renderer.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/FrameRenderer.h"
#include "engine/input/ScreenRect.h"

struct SDL_Renderer;
struct SDL_Color;
struct SDL_Texture;

namespace engine {

class SdlTextCache;
class SdlTextureStore;
struct MeshDraw;
struct SpriteDraw;
struct TextDraw;
struct Mesh;
struct Texture;
struct UprightQuad;

/// Each Render sets Screen to the renderer's output size in window coordinates (so screen
/// units are pointer units on high-DPI displays), clears to the list's clear colour and
/// draws the items in order. Textures come from `textures`; one it does not know draws
/// nothing. Texts are centred vertically in their rectangle and placed across it by their
/// alignment.
class SdlFrameRenderer : public FrameRenderer {
  public:
    /// Borrows all three; each must outlive the frame renderer.
    SdlFrameRenderer(SDL_Renderer& renderer, const SdlTextureStore& textures, SdlTextCache& texts);
    /// Out of line: the colour buffer's type is complete only where SDL is included.
    ~SdlFrameRenderer() override;

    void Render(const World& world) override;

  private:
    /// Output pixels per window coordinate: 1 without a window.
    float PixelScale() const;
    void Draw(const SpriteDraw& sprite);
    void Draw(const MeshDraw& mesh);
    void Draw(const TextDraw& text);
    /// Skips a texture the store does not know.
    void DrawMesh(const Texture* texture, const Mesh& mesh);
    /// False when the quad is better drawn as triangles.
    bool DrawQuad(const UprightQuad& quad, const Texture* texture, SDL_Texture* pixels);
    void DrawGeometry(SDL_Texture* pixels, const Mesh& mesh);
    /// Changes the clip rectangle only when it differs, as each change ends SDL's batch.
    void SetClip(const std::optional<ScreenRect>& clip);

    SDL_Renderer* renderer;
    const SdlTextureStore* textures;
    SdlTextCache* texts;
    float pixelScale = 1.0f;
    std::optional<ScreenRect> currentClip;
    std::vector<SDL_Color> colors;  // kept between draws to spare allocations
};

}  // namespace engine
