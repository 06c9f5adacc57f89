/*
 * Draws frames in memory with SDL's software renderer and gives them out as a PNG or pixel by
 * pixel. Drawing lands on the surface the renderer was made for until Resize first changes the
 * size, and from then on in a target texture whose pixels must be read back. Picture and PixelAt
 * hide that difference, and both flush SDL's queued drawing before they look. SavePng encodes into
 * a byte buffer and then writes that to disk, so the two steps report their failures apart.
 */
#include "engine/backend/sdl/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Write callback of the stream that EncodePng sets up, with the receiving vector in data1. SDL
// counts objects here, not bytes: size 4 and count 3 append 12 bytes and return 3, which reports a
// full write.
size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

// SDL_Unsupported sets SDL's error and returns -1, the failure value of a seek.
Sint64 CannotSeek(SDL_RWops*, Sint64, int) {
    return SDL_Unsupported();
}

/// The surface as a PNG in memory, so that writing the file is one step of its own whose
/// every failure is seen: SDL_image ignores a failed close, which is where a full disk shows.
bool EncodePng(SDL_Surface& surface, std::vector<uint8_t>& png) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->write = AppendToBytes;
    stream->seek = CannotSeek;
    // The 0 tells SDL_image not to close the stream, which has no close callback. SDL_FreeRW then
    // releases the stream alone, and the bytes stay in `png`.
    const bool encoded = IMG_SavePNG_RW(&surface, stream, 0) == 0;
    SDL_FreeRW(stream);
    return encoded;
}

/// Writes all of `bytes` to `file`; the reason when it could not. A file left part-written
/// is removed, so that no broken picture stays behind.
std::optional<std::string> WriteWhole(const std::filesystem::path& file,
                                      const std::vector<uint8_t>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return std::strerror(errno);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Saved now because fclose may overwrite errno.
    const int writeError = errno;
    // The close flushes the buffer: a full disk often shows only here.
    const bool closed = std::fclose(out) == 0;
    if (written && closed) {
        return std::nullopt;
    }
    // The first failure gives the reason: a short write uses the saved value, and a failed close
    // after a full write uses the errno that the close left.
    const std::string reason = std::strerror(written ? errno : writeError);
    std::error_code ignored;
    // The path may name something other than a plain file, such as a device, which must not be
    // deleted. The error_code overloads keep a failed clean-up from throwing over the real reason.
    if (std::filesystem::is_regular_file(file, ignored)) {
        std::filesystem::remove(file, ignored);
    }
    return reason;
}

}  // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int width, int height,
                                                       const std::filesystem::path& assetRoot) {
    // The constructor is private, so std::make_unique cannot call it. From here on the canvas owns
    // what is made, and an early return frees it through the destructor.
    std::unique_ptr<SoftwareCanvas> canvas(new SoftwareCanvas());
    // The software renderer's own format, so drawing needs no conversion.
    canvas->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas->surface != nullptr) {
        canvas->renderer = SDL_CreateSoftwareRenderer(canvas->surface);
    }
    // One check covers both failures, as the renderer stays null when there is no surface.
    if (canvas->renderer == nullptr) {
        Log::Error("SoftwareCanvas : cannot make a " + std::to_string(width) + " x " +
                   std::to_string(height) + " canvas: " + SDL_GetError());
        return nullptr;
    }
    canvas->textures = std::make_unique<SdlTextureStore>(*canvas->renderer, assetRoot);
    canvas->texts =
        std::make_unique<SdlTextCache>(*canvas->renderer, SdlTextCache::FontFiles::In(assetRoot));
    canvas->frameRenderer =
        std::make_unique<SdlFrameRenderer>(*canvas->renderer, *canvas->textures, *canvas->texts);
    return canvas;
}

SoftwareCanvas::~SoftwareCanvas() {
    // Reset by hand, since members are otherwise destroyed after this body, when the renderer that
    // owns their textures would already be gone.
    frameRenderer.reset();
    texts.reset();
    textures.reset();
    SDL_FreeSurface(readBack);
    if (target != nullptr) {
        SDL_DestroyTexture(target);
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    // Last, because the renderer draws on this surface. After a Create that failed half way it may
    // be null, which SDL_FreeSurface accepts.
    SDL_FreeSurface(surface);
}

void SoftwareCanvas::Render(const World& world) {
    frameRenderer->Render(world);
    SDL_RenderFlush(renderer);
}

bool SoftwareCanvas::Resize(int width, int height) {
    if (width == Width() && height == Height()) {
        return true;
    }
    // The new texture and surface are both made before the old ones are touched, so a failure
    // leaves the canvas with its former size and picture.
    SDL_Texture* resized = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    // Skipped when the texture failed, so one null check below covers both and SDL's error still
    // tells of the texture.
    SDL_Surface* pixels = resized != nullptr ? SDL_CreateRGBSurfaceWithFormat(
                                                   0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                                             : nullptr;
    if (pixels == nullptr || SDL_SetRenderTarget(renderer, resized) != 0) {
        Log::Error("SoftwareCanvas : cannot resize to " + std::to_string(width) + " x " +
                   std::to_string(height) + ": " + SDL_GetError());
        SDL_FreeSurface(pixels);
        if (resized != nullptr) {
            SDL_DestroyTexture(resized);
        }
        return false;
    }
    // The renderer has switched to the new target by now, so the old one can go.
    SDL_FreeSurface(readBack);
    if (target != nullptr) {
        SDL_DestroyTexture(target);
    }
    target = resized;
    readBack = pixels;
    return true;
}

SDL_Surface& SoftwareCanvas::Picture() const {
    // A frame drawn through Renderer() does not pass through Render and its flush, so commands may
    // still be queued.
    SDL_RenderFlush(renderer);
    if (target == nullptr) {
        return *surface;
    }
    // A null rectangle means the whole target. Resize made `readBack` in the same size and format,
    // so the pixels fit. The next call overwrites them.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->pixels,
                         readBack->pitch);
    return *readBack;
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> png;
    if (!EncodePng(Picture(), png)) {
        Log::Error("SoftwareCanvas : cannot make the PNG for " + file.string() + ": " +
                   IMG_GetError());
        return false;
    }
    if (const std::optional<std::string> problem = WriteWhole(file, png)) {
        Log::Error("SoftwareCanvas : cannot write " + file.string() + ": " + *problem);
        return false;
    }
    return true;
}

int SoftwareCanvas::Width() const {
    // `readBack` exists once the size has changed and has the current size, while the surface
    // keeps the one from Create.
    return readBack != nullptr ? readBack->w : surface->w;
}

int SoftwareCanvas::Height() const {
    return readBack != nullptr ? readBack->h : surface->h;
}

Rgba SoftwareCanvas::PixelAt(int x, int y) const {
    assert(x >= 0 && x < Width() && y >= 0 && y < Height() && "PixelAt: point outside the canvas");
    SDL_RenderFlush(renderer);
    Uint32 pixel = 0;
    if (target != nullptr) {
        // One pixel read back, not the whole picture: tests read many one by one.
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
    } else {
        // The pitch counts bytes and x counts pixels: with a pitch of 400, the pixel at (2, 3)
        // starts at byte 3 * 400 + 2 * 4 = 1208.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        pixel = reinterpret_cast<const Uint32*>(row)[x];
    }
    Rgba rgba;
    // The surface's format suits both branches, as the target's pixel was also requested as
    // ARGB8888.
    SDL_GetRGBA(pixel, surface->format, &rgba.r, &rgba.g, &rgba.b, &rgba.a);
    return rgba;
}

}  // namespace engine
