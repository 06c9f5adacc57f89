// Builds the themes described by the "ThemeResource" asset.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "themes/Theme.h"

namespace engine {
class TextureStore;
}

/// The document is {"themes": [{"id", "name", "avatar", "atlas", "cellWidth", "cellHeight",
/// "columns", "count"}, ...]}, paths relative to the asset folder. A theme's sprites are the
/// first `count` cells of its atlas, row by row from the top-left, named "<id>_<index>".
class ThemeLoader {
  public:
    /// The themes in document order. A theme entry that lacks a field or has an unusable
    /// grid is skipped with an error. Without a texture store the sprites keep their names
    /// and cuts but have no texture, so they draw nothing.
    static std::vector<Theme> FromJson(const nlohmann::json& document,
                                       engine::TextureStore* textures);
};
