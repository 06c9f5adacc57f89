// Draws each frame's draw list with an SDL renderer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/render/HeapTrimmer.h"
#include "engine/core/FrameRenderer.h"
#include "engine/input/ScreenRect.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Rect.h"

struct SDL_Renderer;
struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;

namespace engine {

class ScaledSpriteCache;
class SdlTextCache;
class SdlTextureStore;
struct UprightQuad;

/// Each Render sets Screen to the renderer's output size in window coordinates (so screen
/// units are pointer units on high-DPI displays), clears to the list's clear colour and
/// draws the items in order. Textures come from `textures`; one it does not know draws
/// nothing. Texts are centred vertically in their rectangle and placed across it by their
/// alignment. With the software renderer, sprite cuts drawn at one size frame after frame
/// are scaled once and then copied unscaled. Sprites and meshes wholly under a later opaque
/// upright rectangle of the same frame are not drawn. A while after each scene change the
/// freed heap goes back to the system (HeapTrimmer).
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
    /// The quad's tint, times its texture's colour when the texture is one colour.
    SDL_Color QuadColor(const UprightQuad& quad, const Texture* texture) const;
    /// The rectangle an item paints all over with opaque pixels, for hiding what lies under
    /// it; nothing when it is no opaque upright rectangle.
    std::optional<Rect> OpaqueCover(const DrawItem& item) const;
    /// False when the quad is better drawn as triangles.
    bool DrawQuad(const UprightQuad& quad, const Texture* texture, SDL_Texture* pixels);
    /// Fills an untextured frame (a rectangle with a hole) as four bands; false when the
    /// mesh is no such frame.
    bool DrawFrame(const Mesh& mesh);
    /// Copies `source` of `pixels` onto `target`, through the scaled cuts when there are.
    void CopyCut(SDL_Texture* pixels, const SDL_Rect& source, SDL_FRect target, SDL_Color color);
    /// Fills `targets` with one colour, over what is there unless the colour is opaque.
    void Fill(const SDL_FRect* targets, int count, SDL_Color color);
    void DrawGeometry(SDL_Texture* pixels, const Mesh& mesh);
    /// Changes the clip rectangle only when it differs, as each change ends SDL's batch.
    void SetClip(const std::optional<ScreenRect>& clip);

    SDL_Renderer* renderer;
    const SdlTextureStore* textures;
    SdlTextCache* texts;
    float pixelScale = 1.0f;
    std::optional<ScreenRect> currentClip;
    std::vector<SDL_Color> colors;  // kept between draws to spare allocations
    // Only for the software renderer, which scales copies far slower than it blends them.
    std::unique_ptr<ScaledSpriteCache> scaledCuts;
    HeapTrimmer heapTrimmer;
};

}  // namespace engine
