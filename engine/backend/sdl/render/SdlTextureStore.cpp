/*
 * Turns image files into SDL textures for one renderer and keeps them by path, so asking again for
 * a loaded path costs a map lookup. Load leaves the file to Read, which also scans the pixels for
 * a single colour and for transparency while they are still in main memory. The Texture pointer
 * that Load returns is the key under which Find and SolidColor later look up what was learned. The
 * entries own both the Texture and its SDL texture.
 */
#include "engine/backend/sdl/render/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {

/// The one colour of all the surface's pixels, if they have one.
std::optional<SDL_Color> UniformColor(SDL_Surface& surface) {
    // The scan reads pixels as Uint32, so they must be four bytes wide, and an empty surface has
    // no first pixel to compare with. The lock is tried last, so returning here leaves nothing to
    // unlock.
    if (surface.format->BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0 ||
        SDL_LockSurface(&surface) != 0) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const Uint8*>(surface.pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(bytes);
    bool uniform = true;
    for (int y = 0; y < surface.h && uniform; ++y) {
        // Rows are stepped by the pitch, in bytes, as a row may be padded: with w = 3 and a pitch
        // of 16, the last 4 bytes are not compared.
        const auto* row = reinterpret_cast<const Uint32*>(bytes + y * surface.pitch);
        uniform =
            std::all_of(row, row + surface.w, [first](Uint32 pixel) { return pixel == first; });
    }
    SDL_UnlockSurface(&surface);
    if (!uniform) {
        return std::nullopt;
    }
    SDL_Color color;
    SDL_GetRGBA(first, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

/// Whether no pixel of the surface lets anything under it show through.
bool FullyOpaque(SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) {
        return true;
    }
    // Pixels that cannot be examined count as not opaque, the answer that promises less.
    if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) {
        return false;
    }
    const auto* bytes = static_cast<const Uint8*>(surface.pixels);
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(bytes + y * surface.pitch);
        // Only the alpha bits count: with a mask of 0xFF000000, 0xFF102030 passes, while
        // 0x80102030 fails and ends the scan.
        opaque = std::all_of(row, row + surface.w,
                             [alpha](Uint32 pixel) { return (pixel & alpha) == alpha; });
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer& renderer, std::filesystem::path assetRoot)
    : renderer(&renderer), assetRoot(std::move(assetRoot)) {}

SdlTextureStore::~SdlTextureStore() {
    for (auto& [path, entry] : entries) {
        SDL_DestroyTexture(entry.pixels);
    }
}

SdlTextureStore::Upload SdlTextureStore::Read(const std::string& file) const {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return {};
    }
    // In the renderer's own pixel format, blending needs no conversion per pixel, which in
    // software makes drawing several times faster.
    SDL_RendererInfo info;
    SDL_Surface* converted = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
        converted = SDL_ConvertSurfaceFormat(loaded, info.texture_formats[0], 0);
    }
    // The conversion may be skipped or fail; the surface is then uploaded in the format it was
    // loaded in.
    SDL_Surface& uploaded = converted ? *converted : *loaded;
    const Upload upload{SDL_CreateTextureFromSurface(renderer, &uploaded), UniformColor(uploaded),
                        FullyOpaque(uploaded)};
    // SDL_FreeSurface ignores null, so a missing conversion needs no check. Both surfaces go only
    // after the scans above have read them.
    SDL_FreeSurface(converted);
    SDL_FreeSurface(loaded);
    return upload;
}

const Texture* SdlTextureStore::Load(std::string_view path) {
    if (auto found = entries.find(path); found != entries.end()) {
        return found->second.texture.get();
    }
    const std::string file = (assetRoot / path).string();
    const Upload upload = Read(file);
    SDL_Texture* pixels = upload.pixels;
    // A failure is not remembered, so the next Load of this path tries the file again.
    if (pixels == nullptr) {
        Log::Error("SdlTextureStore : cannot load texture " + file + ": " + SDL_GetError());
        return nullptr;
    }
    // Sprites are scaled and turned, so nearest-pixel sampling would show jagged edges.
    SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(Texture{std::string(path), 0, 0});
    SDL_QueryTexture(pixels, nullptr, nullptr, &texture->width, &texture->height);
    // Moving the unique_ptr into the entry below leaves the Texture where it is, so this address
    // stays good as a key and as the result.
    const Texture* loaded = texture.get();
    pixelsOf.emplace(loaded, pixels);
    if (upload.solid) {
        solidColors.emplace(loaded, *upload.solid);
    }
    if (upload.opaque) {
        opaque.insert(loaded);
    }
    entries.emplace(std::string(path), Entry{std::move(texture), pixels});
    return loaded;
}

// Pointers that Load returned for this path dangle afterwards, as erasing the entry frees the
// Texture.
bool SdlTextureStore::Unload(std::string_view path) {
    const auto found = entries.find(path);
    if (found == entries.end()) {
        return false;
    }
    const Texture* texture = found->second.texture.get();
    pixelsOf.erase(texture);
    solidColors.erase(texture);
    // The entry holds the SDL texture as a raw pointer, so erasing it alone would leak the pixels.
    SDL_DestroyTexture(found->second.pixels);
    entries.erase(found);
    return true;
}

SDL_Texture* SdlTextureStore::Find(const Texture* texture) const {
    const auto found = pixelsOf.find(texture);
    return found != pixelsOf.end() ? found->second : nullptr;
}

std::optional<SDL_Color> SdlTextureStore::SolidColor(const Texture* texture) const {
    const auto found = solidColors.find(texture);
    return found != solidColors.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace engine
