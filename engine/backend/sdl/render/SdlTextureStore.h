// Textures read from PNG files and uploaded to one SDL renderer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <SDL_pixels.h>

#include "engine/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Resource paths are relative to the asset folder given at construction (absolute paths
/// are taken as they are). The textures belong to the renderer, so the store must go
/// before it.
class SdlTextureStore : public TextureStore {
  public:
    /// Borrows `renderer`, which must outlive the store.
    SdlTextureStore(SDL_Renderer& renderer, std::filesystem::path assetRoot);
    ~SdlTextureStore() override;
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    const Texture* Load(std::string_view path) override;
    bool Unload(std::string_view path) override;

    /// The pixels behind a texture this store made; null for any other texture.
    SDL_Texture* Find(const Texture* texture) const;
    /// The colour of every pixel of a texture of one colour (a blank to be tinted), which
    /// draws as a plain fill; nothing for any other texture.
    std::optional<SDL_Color> SolidColor(const Texture* texture) const;

    /// Whether every pixel of a texture this store made is fully opaque.
    bool IsOpaque(const Texture* texture) const { return opaque.contains(texture); }

  private:
    struct Entry {
        // unique_ptr: the texture's address is handed out and must not move.
        std::unique_ptr<Texture> texture;
        SDL_Texture* pixels = nullptr;
    };

    struct Upload {
        SDL_Texture* pixels = nullptr;
        std::optional<SDL_Color> solid;
        bool opaque = false;
    };
    /// The file's pixels on the renderer, null with SDL's error set when it fails.
    Upload Read(const std::string& file) const;

    SDL_Renderer* renderer;
    std::filesystem::path assetRoot;
    std::map<std::string, Entry, std::less<>> entries;
    std::unordered_map<const Texture*, SDL_Texture*> pixelsOf;
    std::unordered_map<const Texture*, SDL_Color> solidColors;
    std::unordered_set<const Texture*> opaque;
};

}  // namespace engine
