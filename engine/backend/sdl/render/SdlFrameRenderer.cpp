/*
 * Turns a world into a draw list and puts it on the SDL renderer in list order, skipping the items
 * the culler marks. A mesh tries the cheap routes first: a fill or copy for an upright rectangle,
 * bands for an untextured frame, then triangles. pixelScale must be set before the draws, as text
 * sizes, copy sizes and the culling margin depend on it. currentClip mirrors the renderer's clip,
 * so the draws change it only through SetClip. The caches end their frame after the last draw,
 * since that may destroy textures.
 */
#include "engine/backend/sdl/render/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "engine/backend/sdl/render/OcclusionCuller.h"
#include "engine/backend/sdl/render/ScaledSpriteCache.h"
#include "engine/backend/sdl/render/SdlTextCache.h"
#include "engine/backend/sdl/render/SdlTextureStore.h"
#include "engine/backend/sdl/render/UprightFrame.h"
#include "engine/backend/sdl/render/UprightQuad.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Clamped first, so that values outside 0 to 1 cannot wrap in the cast; 0.5 gives 127.5 and rounds
// to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_Rect ToSdl(const ScreenRect& rect) {
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
            static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

/// `color` tinted by `tint`, as a texture's colour and alpha mods tint its pixels.
SDL_Color Modulate(SDL_Color color, SDL_Color tint) {
    // The product is computed as an int, so it cannot overflow; 255 leaves a channel unchanged,
    // and 128 by 128 gives 64.
    const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b),
            times(color.a, tint.a)};
}

bool SameRect(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

/// Where a text of `size` starts in `rect`: across by its alignment, centred down.
SDL_FPoint TextOrigin(const ScreenRect& rect, SDL_FPoint size, TextAlignment alignment) {
    // A text taller than its rectangle sticks out equally above and below: 30 in a height of 20
    // starts 5 above the top.
    const float y = rect.y + (rect.height - size.y) * 0.5f;
    switch (alignment) {
        case TextAlignment::Center:
            return {rect.x + (rect.width - size.x) * 0.5f, y};
        case TextAlignment::Right:
            return {rect.x + rect.width - size.x, y};
        case TextAlignment::Left:
            break;
    }
    return {rect.x, y};
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer& renderer, const SdlTextureStore& textures,
                                   SdlTextCache& texts)
    : renderer(&renderer), textures(&textures), texts(&texts) {
    SDL_RendererInfo info;
    // When the query fails or the renderer is not a software one, scaledCuts stays null and
    // CopyCut draws straight from the source texture.
    if (SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        scaledCuts = std::make_unique<ScaledSpriteCache>(renderer);
    }
}

void SdlFrameRenderer::Render(const World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    pixelScale = PixelScale();
    // An output 2560 pixels wide on a window of 1280 has scale 2, so Screen gets 1280 and the
    // render scale turns those units back into pixels.
    Screen::SetSize(static_cast<float>(width) / pixelScale,
                    static_cast<float>(height) / pixelScale);
    SDL_RenderSetScale(renderer, pixelScale, pixelScale);

    const RenderList list = RenderList::Build(world);
    // Whatever clip the renderer was left with, the frame starts unclipped.
    currentClip.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color clear = ToSdl(list.ClearColor());
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    // One output pixel in window units, at least: how far the pixel rounding can reach.
    const float margin = std::max(1.0f, 1.0f / pixelScale);
    const std::vector<bool> hidden = OcclusionCuller::Hidden(
        list.Items(), [this](const DrawItem& item) { return OpaqueCover(item); }, margin);
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        if (!hidden[i]) {
            // The visitor picks the Draw overload by the type the item holds, so a new item type
            // needs an overload before this compiles.
            std::visit([this](const auto& draw) { Draw(draw); }, list.Items()[i]);
        }
    }
    SetClip(std::nullopt);
    texts->EndFrame();
    if (scaledCuts) {
        scaledCuts->EndFrame();
    }
    heapTrimmer.EndFrame(world.ActiveSceneName());
}

// unique_ptr needs the full ScaledSpriteCache type to delete it, and the header only declares that
// class.
SdlFrameRenderer::~SdlFrameRenderer() = default;

// The ratio of the widths serves both axes. A width of zero falls back to 1, which keeps the later
// divisions by the scale valid.
float SdlFrameRenderer::PixelScale() const {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window == nullptr) {
        return 1.0f;
    }
    int windowWidth = 0;
    int outputWidth = 0;
    SDL_GetWindowSize(window, &windowWidth, nullptr);
    SDL_GetRendererOutputSize(renderer, &outputWidth, nullptr);
    return windowWidth > 0 && outputWidth > 0
               ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth)
               : 1.0f;
}

void SdlFrameRenderer::Draw(const SpriteDraw& sprite) {
    // A sprite has no clip of its own, so one left by an earlier mesh or text must be lifted.
    SetClip(std::nullopt);
    DrawMesh(sprite.texture, sprite.mesh);
}

void SdlFrameRenderer::Draw(const MeshDraw& mesh) {
    SetClip(mesh.clip);
    DrawMesh(mesh.texture, mesh.mesh);
}

void SdlFrameRenderer::Draw(const TextDraw& text) {
    // Rendered at the output's pixel size, then drawn at window size: sharp on high DPI.
    const int pixelSize = static_cast<int>(std::lround(text.pixelFontSize * pixelScale));
    // A font size of 14 at scale 1.5 asks for 21 pixels; less than half an output pixel rounds to
    // 0 and draws nothing.
    if (pixelSize <= 0) {
        return;
    }
    const TextImage image = texts->Get(text, pixelSize);
    if (image.texture == nullptr) {
        return;
    }
    SetClip(text.clip);
    const SDL_Color color = ToSdl(text.color);
    // The glyphs are white, so the mod yields the text's colour itself. It is set at every draw
    // because mods stay on the texture.
    SDL_SetTextureColorMod(image.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(image.texture, color.a);
    const SDL_FPoint size{image.width / pixelScale, image.height / pixelScale};
    const SDL_FPoint origin = TextOrigin(text.rect, size, text.alignment);
    // Only the position is rounded, to whole window units. The size stays exact so that one texel
    // covers one output pixel: 31 pixels at scale 2 are 15.5 units and come out as 31 again.
    const SDL_FRect target{std::round(origin.x), std::round(origin.y), size.x, size.y};
    SDL_RenderCopyF(renderer, image.texture, nullptr, &target);
}

void SdlFrameRenderer::DrawMesh(const Texture* texture, const Mesh& mesh) {
    SDL_Texture* pixels = nullptr;
    if (texture != nullptr) {
        // From here on null `pixels` means an untextured mesh, so an unknown texture must leave
        // now or it would be painted as plain colour.
        pixels = textures->Find(texture);
        if (pixels == nullptr) {
            return;
        }
    }
    // Most sprites and UI images are upright rectangles; in software a copy or a fill draws
    // them several times faster than triangles do.
    if (const auto quad = FindUprightQuad(mesh); quad && DrawQuad(*quad, texture, pixels)) {
        return;
    }
    if (pixels == nullptr && DrawFrame(mesh)) {
        return;
    }
    DrawGeometry(pixels, mesh);
}

bool SdlFrameRenderer::DrawFrame(const Mesh& mesh) {
    const std::optional<UprightFrame> frame = FindUprightFrame(mesh);
    if (!frame) {
        return false;
    }
    std::array<SDL_FRect, 4> bands{};
    int count = 0;
    for (const Rect& band : frame->Bands()) {
        // SDL fills at least one pixel of a rectangle, however thin.
        if (band.width > 0.0f && band.height > 0.0f) {
            // Bands that have an area are packed at the front, so Fill can take the first `count`
            // of them in one call.
            bands[count++] = {band.x, band.y, band.width, band.height};
        }
    }
    const SDL_Color color = ToSdl(frame->color);
    if (count > 0 && color.a > 0) {
        Fill(bands.data(), count, color);
    }
    // True even when nothing was filled, as for a fully transparent frame; otherwise DrawMesh
    // would go on to draw it as triangles.
    return true;
}

// For a texture of several colours this is the tint alone, so an alpha of 255 does not prove the
// quad opaque; OpaqueCover also asks IsOpaque.
SDL_Color SdlFrameRenderer::QuadColor(const UprightQuad& quad, const Texture* texture) const {
    const SDL_Color color = ToSdl(quad.color);
    const std::optional<SDL_Color> solid =
        texture != nullptr ? textures->SolidColor(texture) : std::nullopt;
    return solid ? Modulate(*solid, color) : color;
}

std::optional<Rect> SdlFrameRenderer::OpaqueCover(const DrawItem& item) const {
    const Texture* texture = nullptr;
    const Mesh* mesh = nullptr;
    if (const auto* sprite = std::get_if<SpriteDraw>(&item)) {
        texture = sprite->texture;
        mesh = &sprite->mesh;
    } else if (const auto* image = std::get_if<MeshDraw>(&item); image && !image->clip) {
        texture = image->texture;
        mesh = &image->mesh;
    } else {
        return std::nullopt;
    }
    const std::optional<UprightQuad> quad = FindUprightQuad(*mesh);
    if (!quad || (texture != nullptr && !textures->IsOpaque(texture)) ||
        QuadColor(*quad, texture).a != 255) {
        return std::nullopt;
    }
    return quad->position;
}

bool SdlFrameRenderer::DrawQuad(const UprightQuad& quad, const Texture* texture,
                                SDL_Texture* pixels) {
    const SDL_Color color = QuadColor(quad, texture);
    // QuadColor has already multiplied in the colour of a one-colour texture, so the picture can
    // be filled instead of copied.
    if (pixels != nullptr && textures->SolidColor(texture)) {
        pixels = nullptr;
    }
    if (color.a == 0) {
        return true;  // an invisible picture, such as a panel that only catches taps
    }
    const SDL_FRect target{quad.position.x, quad.position.y, quad.position.width,
                           quad.position.height};
    if (pixels == nullptr) {
        Fill(&target, 1, color);
        return true;
    }
    // Texture coordinates become texels: x 0.25 and width 0.5 of a texture 64 texels wide give x
    // 16 and width 32.
    const SDL_Rect source =
        ToSdl(ScreenRect{quad.uv.x * texture->width, quad.uv.y * texture->height,
                         quad.uv.width * texture->width, quad.uv.height * texture->height});
    if (source.w <= 0 || source.h <= 0) {
        return false;  // less than a texel: stretched by the triangles instead
    }
    CopyCut(pixels, source, target, color);
    return true;
}

void SdlFrameRenderer::CopyCut(SDL_Texture* pixels, const SDL_Rect& source, SDL_FRect target,
                               SDL_Color color) {
    // Whole output pixels, as the software renderer cuts the target down to them.
    const int width = static_cast<int>(target.w * pixelScale);
    const int height = static_cast<int>(target.h * pixelScale);
    SDL_Texture* drawn = pixels;
    const SDL_Rect* cut = &source;
    SDL_Color tint = color;
    // Only a cut that changes size goes to the cache. At scale 2 a width of 32.6 makes 65.2
    // pixels, cut to 65, so 64 texels need scaling; 32.4 makes 64.8, cut to 64, and if the height
    // matches too the source is copied directly.
    if (scaledCuts && width > 0 && height > 0 && (width != source.w || height != source.h)) {
        const ScaledSpriteCache::Cut key{source.x, source.y, source.w, source.h, width,
                                         height,   color.r,  color.g,  color.b};
        // Null is the normal answer for a size not yet kept; the draw then scales from the source
        // with the full tint.
        if (SDL_Texture* scaled = scaledCuts->Get(pixels, key)) {
            drawn = scaled;
            cut = nullptr;
            tint = {255, 255, 255, color.a};  // the colour is in the copy's pixels
            // The target shrinks to the copy's whole pixels, or SDL would have to scale again: 65
            // pixels at scale 2 become 32.5 units.
            target.w = static_cast<float>(width) / pixelScale;
            target.h = static_cast<float>(height) / pixelScale;
        }
    }
    SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn, tint.a);
    SDL_RenderCopyF(renderer, drawn, cut, &target);
}

// The blend mode and draw colour stay set on the renderer afterwards, which is why DrawGeometry
// sets the mode it needs.
void SdlFrameRenderer::Fill(const SDL_FRect* targets, int count, SDL_Color color) {
    // In software a fill that only replaces pixels runs several times faster than a blend.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectsF(renderer, targets, count);
}

void SdlFrameRenderer::DrawGeometry(SDL_Texture* pixels, const Mesh& mesh) {
    if (mesh.indices.empty()) {
        return;
    }
    // Untextured geometry blends with the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Vertex colours tint here; SDL ignores the texture's colour and alpha mod.
    colors.clear();
    for (const Vertex& vertex : mesh.vertices) {
        colors.push_back(ToSdl(vertex.color));
    }
    // A mesh with indices must have vertices, as front() needs one. SDL reads positions and
    // texture coordinates in place, stepping by the size of a Vertex, so y must directly follow x
    // in memory.
    const Vertex& first = mesh.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer, pixels, &first.position.x, kStride, colors.data(),
                          sizeof(SDL_Color), pixels ? &first.uv.x : nullptr, kStride,
                          static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                          static_cast<int>(mesh.indices.size()), sizeof(uint32_t));
}

void SdlFrameRenderer::SetClip(const std::optional<ScreenRect>& clip) {
    // Comparing has_value first ensures that both clips hold a rectangle when SameRect reads them.
    if (clip.has_value() == currentClip.has_value() && (!clip || SameRect(*clip, *currentClip))) {
        return;
    }
    currentClip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // The clip is passed in window units and SDL applies the render scale. currentClip keeps the
    // unrounded rectangle, so a change too small to move the rounded edges still counts as one.
    const SDL_Rect rect = ToSdl(*clip);
    SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace engine
