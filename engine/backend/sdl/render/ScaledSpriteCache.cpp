#include "engine/backend/sdl/render/ScaledSpriteCache.h"

#include <SDL.h>

#include <iterator>

namespace engine {

namespace {

/// The texture's blend mode and modulation, put back when it goes out of scope.
class TextureStateSaver {
  public:
    explicit TextureStateSaver(SDL_Texture* texture) : texture(texture) {
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
    }
    ~TextureStateSaver() {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    TextureStateSaver(const TextureStateSaver&) = delete;
    TextureStateSaver& operator=(const TextureStateSaver&) = delete;

    SDL_BlendMode Blend() const { return blend; }

  private:
    SDL_Texture* texture;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

std::size_t Area(const ScaledSpriteCache::Cut& cut) {
    return static_cast<std::size_t>(cut.scaledWidth) * static_cast<std::size_t>(cut.scaledHeight);
}

}  // namespace

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer& renderer) : renderer(&renderer) {}

ScaledSpriteCache::~ScaledSpriteCache() {
    for (auto& [key, entry] : entries) {
        if (entry.scaled != nullptr) {
            SDL_DestroyTexture(entry.scaled);
        }
    }
}

SDL_Texture* ScaledSpriteCache::Get(SDL_Texture* source, const Cut& cut) {
    const Key key{source, cut};
    auto [found, added] = entries.try_emplace(key, Entry{nullptr, frame});
    Entry& entry = found->second;
    if (!added && entry.scaled == nullptr && entry.lastUsed + 1 == frame) {
        Keep(entry, key);
    }
    entry.lastUsed = frame;
    return entry.scaled;
}

void ScaledSpriteCache::EndFrame() {
    for (auto entry = entries.begin(); entry != entries.end();) {
        const auto next = std::next(entry);
        // An unscaled cut only counts when asked for again in the very next frame.
        const uint64_t idleFrames = entry->second.scaled != nullptr ? kIdleFrames : 0;
        if (frame - entry->second.lastUsed > idleFrames) {
            Drop(entry);
        }
        entry = next;
    }
    ++frame;
}

void ScaledSpriteCache::Keep(Entry& entry, const Key& key) {
    const std::size_t area = Area(key.cut);
    if (area > kMaxPixels) {
        return;
    }
    // Ends, as the entry being kept holds no pixels yet and the others hold them all.
    while (pixels + area > kMaxPixels) {
        DropLeastRecentlyUsed();
    }
    entry.scaled = Scale(key.source, key.cut);
    if (entry.scaled != nullptr) {
        pixels += area;
    }
}

SDL_Texture* ScaledSpriteCache::Scale(SDL_Texture* source, const Cut& cut) {
    Uint32 format = 0;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scaled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET,
                                            cut.scaledWidth, cut.scaledHeight);
    if (scaled == nullptr) {
        return nullptr;
    }
    const TextureStateSaver saved(source);
    SDL_SetTextureBlendMode(scaled, saved.Blend());
    // Copied rather than blended, tinted but at full alpha: the draws blend and fade the copy.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, cut.tintRed, cut.tintGreen, cut.tintBlue);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const SDL_Rect rect{cut.x, cut.y, cut.width, cut.height};
    // Scaled by the renderer, so the copy has the very pixels a direct draw would.
    const bool copied = SDL_SetRenderTarget(renderer, scaled) == 0 &&
                        SDL_RenderCopy(renderer, source, &rect, nullptr) == 0;
    // Going back runs the queued copy, so the source's own state can be put back after.
    SDL_SetRenderTarget(renderer, target);
    if (!copied) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    return scaled;
}

void ScaledSpriteCache::Drop(Entries::iterator entry) {
    if (entry->second.scaled != nullptr) {
        SDL_DestroyTexture(entry->second.scaled);
        pixels -= Area(entry->first.cut);
    }
    entries.erase(entry);
}

void ScaledSpriteCache::DropLeastRecentlyUsed() {
    auto oldest = entries.end();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->second.scaled != nullptr &&
            (oldest == entries.end() || entry->second.lastUsed < oldest->second.lastUsed)) {
            oldest = entry;
        }
    }
    if (oldest != entries.end()) {
        Drop(oldest);
    }
}

}  // namespace engine
