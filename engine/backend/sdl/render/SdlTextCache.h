// Texts rendered with SDL_ttf into textures, kept while the frames keep drawing them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/render/TextAlignment.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextDraw;

/// A rendered text: white glyphs on transparent pixels, to be tinted when drawn.
struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the cache; valid until its next Get or EndFrame
    int width = 0;
    int height = 0;
};

/// A rendering is reused while its text component, that component's revision and the
/// pixel size stay the same. Renderings not drawn for kIdleFrames frames are dropped, and
/// when more than kMaxEntries are kept the least recently drawn go first. A font size stays
/// open while a kept rendering uses it.
class SdlTextCache {
  public:
    static constexpr uint64_t kIdleFrames = 120;
    static constexpr std::size_t kMaxEntries = 256;

    struct FontFiles {
        std::filesystem::path regular;
        std::filesystem::path bold;
        /// The game's fonts in its asset folder.
        static FontFiles In(const std::filesystem::path& assetRoot);
    };

    /// Borrows `renderer`, which must outlive the cache.
    SdlTextCache(SDL_Renderer& renderer, FontFiles fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The text drawn at `pixelSize`; an empty image (null texture) when it cannot be
    /// rendered, after an error line.
    TextImage Get(const TextDraw& draw, int pixelSize);
    /// Ends a frame: drops what has not been drawn for a while.
    void EndFrame();
    std::size_t Size() const { return entries.size(); }
    /// Fonts open, one per style and size.
    std::size_t OpenFonts() const { return openFonts.size(); }

  private:
    struct Key {
        const void* source;
        uint64_t revision;
        int pixelSize;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        std::string text;  // guards against a new component at a freed one's address
        bool bold = false;
        TextImage image;
        uint64_t lastUsed = 0;
    };

    TTF_Font* Font(bool bold, int pixelSize);
    /// Closes the fonts no kept rendering was made with: a screen's sizes go with its texts.
    void CloseUnusedFonts();
    TextImage Render(const TextDraw& draw, int pixelSize);
    void Drop(std::map<Key, Entry>::iterator entry);
    void DropLeastRecentlyUsed();

    SDL_Renderer* renderer;
    FontFiles fonts;
    bool ttfStarted = false;
    std::map<std::pair<bool, int>, TTF_Font*> openFonts;  // null where opening failed
    std::map<Key, Entry> entries;
    uint64_t frame = 0;
};

}  // namespace engine
