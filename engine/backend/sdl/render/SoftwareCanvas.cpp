#include "engine/backend/sdl/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <string>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int width, int height,
                                                       const std::filesystem::path& assetRoot) {
    std::unique_ptr<SoftwareCanvas> canvas(new SoftwareCanvas());
    // The software renderer's own format, so drawing needs no conversion.
    canvas->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas->surface != nullptr) {
        canvas->renderer = SDL_CreateSoftwareRenderer(canvas->surface);
    }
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
    frameRenderer.reset();
    texts.reset();
    textures.reset();
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
}

void SoftwareCanvas::Render(const World& world) {
    frameRenderer->Render(world);
    SDL_RenderFlush(renderer);
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(renderer);
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        Log::Error("SoftwareCanvas : cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

int SoftwareCanvas::Width() const {
    return surface->w;
}

int SoftwareCanvas::Height() const {
    return surface->h;
}

Rgba SoftwareCanvas::PixelAt(int x, int y) const {
    assert(x >= 0 && x < Width() && y >= 0 && y < Height() && "PixelAt: point outside the canvas");
    SDL_RenderFlush(renderer);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Rgba rgba;
    SDL_GetRGBA(pixel, surface->format, &rgba.r, &rgba.g, &rgba.b, &rgba.a);
    return rgba;
}

}  // namespace engine
