// Sprite cuts kept already scaled, as the software renderer copies them far faster unscaled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A cut of a texture scaled to a whole number of pixels and tinted, kept in a texture of
/// exactly that size with the source's blend mode; the alpha is left to the draw. A size is scaled
/// only once it has been asked for in two frames in a row, so an animation that changes the size
/// every frame makes none. Cuts not asked for during kIdleFrames frames are dropped, and past
/// kMaxPixels in all the least recently used go first.
class ScaledSpriteCache {
  public:
    static constexpr uint64_t kIdleFrames = 60;
    static constexpr std::size_t kMaxPixels = 4 * 1024 * 1024;  // 16 MB at 4 bytes a pixel

    /// A source rectangle in texels, the size it is drawn at in pixels and the colour its
    /// pixels are multiplied by. The colour is baked into the scaled copy: SDL blends an
    /// untinted copy several times faster than a tinted one.
    struct Cut {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int scaledWidth = 0;
        int scaledHeight = 0;
        uint8_t tintRed = 255;
        uint8_t tintGreen = 255;
        uint8_t tintBlue = 255;
        friend auto operator<=>(const Cut&, const Cut&) = default;
    };

    /// Borrows `renderer`, which must outlive the cache.
    explicit ScaledSpriteCache(SDL_Renderer& renderer);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    /// The cut of `source` at its scaled size, valid until the next Get or EndFrame; null
    /// when it is not (yet) kept, and the caller should scale the cut itself.
    SDL_Texture* Get(SDL_Texture* source, const Cut& cut);
    /// Ends a frame: drops what has not been asked for a while.
    void EndFrame();
    /// Cuts asked for lately, scaled or not.
    std::size_t Size() const { return entries.size(); }
    /// Pixels held in scaled cuts.
    std::size_t Pixels() const { return pixels; }

  private:
    struct Key {
        SDL_Texture* source;
        Cut cut;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        SDL_Texture* scaled = nullptr;  // null until asked for in two frames in a row
        uint64_t lastUsed = 0;
    };
    using Entries = std::map<Key, Entry>;

    /// The cut scaled by the renderer itself into a new texture, so it looks as drawn
    /// directly; null when a texture cannot be made.
    SDL_Texture* Scale(SDL_Texture* source, const Cut& cut);
    void Keep(Entry& entry, const Key& key);
    void Drop(Entries::iterator entry);
    void DropLeastRecentlyUsed();

    SDL_Renderer* renderer;
    Entries entries;
    std::size_t pixels = 0;
    uint64_t frame = 0;
};

}  // namespace engine
