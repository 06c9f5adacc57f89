#include "engine/backend/sdl/render/SdlTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace engine {

SdlTextureStore::SdlTextureStore(SDL_Renderer& renderer, std::filesystem::path assetRoot)
    : renderer(&renderer), assetRoot(std::move(assetRoot)) {}

SdlTextureStore::~SdlTextureStore() {
    for (auto& [path, entry] : entries) {
        SDL_DestroyTexture(entry.pixels);
    }
}

SDL_Texture* SdlTextureStore::Upload(const std::string& file) const {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    // In the renderer's own pixel format, blending needs no conversion per pixel, which in
    // software makes drawing several times faster.
    SDL_RendererInfo info;
    SDL_Surface* converted = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
        converted = SDL_ConvertSurfaceFormat(loaded, info.texture_formats[0], 0);
    }
    SDL_Texture* pixels = SDL_CreateTextureFromSurface(renderer, converted ? converted : loaded);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(loaded);
    return pixels;
}

const Texture* SdlTextureStore::Load(std::string_view path) {
    if (auto found = entries.find(path); found != entries.end()) {
        return found->second.texture.get();
    }
    const std::string file = (assetRoot / path).string();
    SDL_Texture* pixels = Upload(file);
    if (pixels == nullptr) {
        Log::Error("SdlTextureStore : cannot load texture " + file + ": " + SDL_GetError());
        return nullptr;
    }
    // Sprites are scaled and turned, so nearest-pixel sampling would show jagged edges.
    SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(Texture{std::string(path), 0, 0});
    SDL_QueryTexture(pixels, nullptr, nullptr, &texture->width, &texture->height);
    const Texture* loaded = texture.get();
    pixelsOf.emplace(loaded, pixels);
    entries.emplace(std::string(path), Entry{std::move(texture), pixels});
    return loaded;
}

SDL_Texture* SdlTextureStore::Find(const Texture* texture) const {
    const auto found = pixelsOf.find(texture);
    return found != pixelsOf.end() ? found->second : nullptr;
}

}  // namespace engine
