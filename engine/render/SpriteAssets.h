// Sprites of the asset folder by resource path, and giving their textures back.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

namespace engine {

/// A resource path names a picture without its extension: "lang/ui/dot" is the asset
/// "lang/ui/dot.png". A picture with a cut list beside it ("lang/ui/atlas1.sheet.json",
/// {"sprites": [{"name", "x", "y", "width", "height"}, ...]}, pixels from the top-left) is a
/// sheet of named sprites. Textures come from the current store; each sprite handed out
/// holds its texture, and the texture is unloaded from the store when its last holder is
/// released. Main thread only.
class SpriteAssets {
  public:
    /// The store sprites come from: the one given to SetTextures, else a store that reads
    /// only the pictures' sizes (enough for runs that draw nothing).
    static TextureStore& Textures();
    /// Makes `store` current (null returns to the fallback) and returns the one before.
    /// Holds on the previous store's textures are forgotten.
    static TextureStore* SetTextures(TextureStore* store);

    /// The whole picture at the path as one sprite named after its file; none when there
    /// is no such picture (nothing is logged for that).
    static std::optional<Sprite> Load(std::string_view path);
    /// Every sprite of the sheet at the path in the cut list's order; the whole picture
    /// when it has no cut list; none at all when there is no such picture.
    static std::vector<Sprite> LoadAll(std::string_view path);
    /// Gives back the hold of a sprite that Load or LoadAll handed out.
    static void Release(const Sprite& sprite);
};

}  // namespace engine
