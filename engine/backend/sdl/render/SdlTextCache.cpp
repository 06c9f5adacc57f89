/*
 * Renders a text into a white glyph texture on first use and hands that texture back while the
 * key, string and weight still match. Get stamps the entry with the current frame; EndFrame
 * advances the frame, drops entries idle too long and then closes fonts left without one. Failures
 * are kept as well, as null textures and null fonts, so they are not retried and logged at every
 * draw.
 */
#include "engine/backend/sdl/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/DrawItem.h"

namespace engine {

namespace {

// This lines up the lines of one text with each other inside its image; placing the image in its
// rectangle is left to the drawing code.
int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlTextCache::FontFiles SdlTextCache::FontFiles::In(const std::filesystem::path& assetRoot) {
    return {assetRoot / "fonts/DejaVuSans.ttf", assetRoot / "fonts/DejaVuSans-Bold.ttf"};
}

SdlTextCache::SdlTextCache(SDL_Renderer& renderer, FontFiles fonts)
    : renderer(&renderer), fonts(std::move(fonts)) {
    // Counted by SDL_ttf, so other users of it are not disturbed by our TTF_Quit.
    ttfStarted = TTF_Init() == 0;
    if (!ttfStarted) {
        Log::Error(std::string("SdlTextCache : cannot start SDL_ttf: ") + TTF_GetError());
    }
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.image.texture);
    }
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : openFonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ttfStarted) {
        TTF_Quit();
    }
}

TextImage SdlTextCache::Get(const TextDraw& draw, int pixelSize) {
    const Key key{draw.source, draw.revision, pixelSize};
    auto found = entries.find(key);
    // A matching key is not enough, so the string and weight are compared too. Alignment takes no
    // part in the match: a change of it shows only with a new revision.
    if (found != entries.end() &&
        (found->second.text != draw.text || found->second.bold != draw.bold)) {
        Drop(found);
        found = entries.end();
    }
    if (found == entries.end()) {
        // Room is made before the insertion, so the count never passes kMaxEntries.
        if (entries.size() >= kMaxEntries) {
            DropLeastRecentlyUsed();
        }
        found = entries.emplace(key, Entry{draw.text, draw.bold, Render(draw, pixelSize), 0}).first;
    }
    found->second.lastUsed = frame;
    return found->second.image;
}

void SdlTextCache::EndFrame() {
    ++frame;
    bool dropped = false;
    for (auto entry = entries.begin(); entry != entries.end();) {
        // Taken before Drop, because erasing an entry invalidates its own iterator but not the
        // others.
        const auto next = std::next(entry);
        // The frame has already advanced: an entry last drawn in frame 10 goes when the count
        // reaches 131, after 120 frames without it.
        if (frame - entry->second.lastUsed > kIdleFrames) {
            Drop(entry);
            dropped = true;
        }
        entry = next;
    }
    // Fonts are searched only when this call dropped something; one orphaned by a drop in Get
    // waits for such a frame.
    if (dropped) {
        CloseUnusedFonts();
    }
}

void SdlTextCache::CloseUnusedFonts() {
    for (auto font = openFonts.begin(); font != openFonts.end();) {
        const auto next = std::next(font);
        const auto [bold, pixelSize] = font->first;
        const bool used = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.second.bold == bold && entry.first.pixelSize == pixelSize;
        });
        if (!used) {
            if (font->second != nullptr) {
                TTF_CloseFont(font->second);
            }
            openFonts.erase(font);
        }
        font = next;
    }
}

TTF_Font* SdlTextCache::Font(bool bold, int pixelSize) {
    const auto key = std::pair(bold, pixelSize);
    if (auto found = openFonts.find(key); found != openFonts.end()) {
        return found->second;
    }
    const std::string file = (bold ? fonts.bold : fonts.regular).string();
    TTF_Font* font = ttfStarted ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    // Without SDL_ttf the constructor has already logged the cause, so no line is added for each
    // font.
    if (font == nullptr && ttfStarted) {
        Log::Error("SdlTextCache : cannot open font " + file + ": " + TTF_GetError());
    }
    openFonts.emplace(key, font);
    return font;
}

TextImage SdlTextCache::Render(const TextDraw& draw, int pixelSize) {
    TTF_Font* font = Font(draw.bold, pixelSize);
    // An empty text gives an empty image without an error line, and Get keeps it like any other.
    if (font == nullptr || draw.text.empty()) {
        return {};
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(draw.alignment));
    // Width 0: lines break only at the text's own newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, draw.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        Log::Error("SdlTextCache : cannot render text \"" + draw.text + "\": " + TTF_GetError());
        return {};
    }
    // The size is read before the surface is freed, and is in output pixels, not window units.
    TextImage image{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (image.texture == nullptr) {
        Log::Error(std::string("SdlTextCache : cannot upload text: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

void SdlTextCache::Drop(std::map<Key, Entry>::iterator entry) {
    if (entry->second.image.texture != nullptr) {
        SDL_DestroyTexture(entry->second.image.texture);
    }
    entries.erase(entry);
}

void SdlTextCache::DropLeastRecentlyUsed() {
    // Needs at least one entry, as Drop must not get the end iterator; Get calls this only when
    // the cache is full.
    Drop(std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    }));
}

}  // namespace engine
