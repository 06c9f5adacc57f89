// A texture store without pixels, for tests and headless runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextureStore.h"

namespace engine {

/// Knows only the sizes it was told; Load of any other path fails.
class HeadlessTextureStore : public TextureStore {
  public:
    /// Makes `path` loadable with that size (replacing an earlier size).
    void Add(std::string path, int width, int height);
    /// Whether `path` was added.
    bool Has(std::string_view path) const { return textures.contains(path); }
    const Texture* Load(std::string_view path) override;
    bool Unload(std::string_view path) override;

  private:
    // unique_ptr: the textures' addresses are handed out and must not move.
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures;
};

}  // namespace engine
