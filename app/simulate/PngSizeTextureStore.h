// Textures known by the size in their PNG header only, for runs that draw nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextureStore.h"

/// Loads an asset's width and height from its PNG header and never its pixels, so sprites
/// keep their true sizes at almost no cost in time or memory.
class PngSizeTextureStore : public engine::TextureStore {
  public:
    /// The texture of an asset path; null, with an error logged, when the file is not a
    /// readable PNG.
    const engine::Texture* Load(std::string_view path) override;

  private:
    // unique_ptr: the textures' addresses are handed out and must not move.
    std::map<std::string, std::unique_ptr<engine::Texture>, std::less<>> textures;
};
