// Where textures come from: the backend's loader, or a headless stand-in.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Loads a texture once per path and keeps it for as long as the store lives.
class TextureStore {
  public:
    virtual ~TextureStore() = default;
    /// The texture of a resource path, or null (with an error logged) when it cannot be
    /// had. The same path gives the same texture.
    virtual const Texture* Load(std::string_view path) = 0;
};

}  // namespace engine
