// Where textures come from: the backend's loader, or a headless stand-in.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Loads a texture once per path and keeps it until it is unloaded or the store goes.
class TextureStore {
  public:
    virtual ~TextureStore() = default;
    /// The texture of a resource path, or null (with an error logged) when it cannot be
    /// had. The same path gives the same texture.
    virtual const Texture* Load(std::string_view path) = 0;
    /// Releases the texture of a path; whoever borrowed it must not draw it any more. False
    /// when the store has no such texture (a store that keeps everything always says so).
    virtual bool Unload(std::string_view /*path*/) { return false; }
};

}  // namespace engine
