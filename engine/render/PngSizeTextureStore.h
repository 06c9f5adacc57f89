// A texture store that knows each asset's size from its PNG header and never its pixels.
#pragma once

#include <string_view>

#include "engine/render/HeadlessTextureStore.h"

namespace engine {

/// For runs that draw nothing: sprites keep their true sizes at almost no cost in time or
/// memory. Textures are looked up by asset name (see Resources).
class PngSizeTextureStore : public HeadlessTextureStore {
  public:
    /// The texture of an asset; null, with an error logged, when the file is not a
    /// readable PNG.
    const Texture* Load(std::string_view path) override;
};

}  // namespace engine
