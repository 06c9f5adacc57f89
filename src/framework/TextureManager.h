// The framework's cache of sprites loaded by path, singly or from sprite sheets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Zarn::Core {

/// Paths are taken relative to the resource folder LANG. A path that is no single picture
/// is looked up in the sheet description given to RegisterJSON; its sheet is then loaded
/// whole. Entries stay until they are unloaded: nothing is counted. The sprites handed out
/// are borrowed from the cache and valid until their entry is unloaded. Main thread only.
class TextureManager : public engine::Component {
  public:
    /// The resource folder every path is relative to.
    static constexpr std::string_view LANG = "lang/";

    /// The one instance, made on first use on an object "TextureManager" that survives
    /// scene loads. Needs a game loop.
    static TextureManager& Instance();

    /// Stores the sheet description, replacing an earlier one: {folder: {sprite file name:
    /// {"src": sheet file name}}}, searched in document order.
    void RegisterJSON(nlohmann::ordered_json textureJSON);
    /// The sprite of a path; null, with an error logged, when neither a picture nor a
    /// described sheet has it. std::invalid_argument when a key of the description
    /// searched has its last "." before its last "/".
    const engine::Sprite* LoadTexture(std::string_view path);
    /// Unloads the single sprite of the path, or else the whole sheet that holds it.
    void UnloadTexture(std::string_view path);
    /// Unloads every sprite of a loaded sheet and forgets the sheet.
    void UnloadSheet(std::string_view sheetName);
    /// Unloads every sheet, then every single sprite.
    void UnloadAllTextures();

    /// The paths of the single sprites and of the sheets that are loaded, for inspection.
    const std::vector<std::string>& SpriteNames() const { return spriteNames; }
    const std::vector<std::string>& SheetNames() const { return sheetNames; }

  private:
    using Sheet = std::map<std::string, engine::Sprite, std::less<>>;

    const engine::Sprite* LoadNewTexture(std::string_view path);
    const engine::Sprite* LoadSpriteFromSpriteSheet(std::string_view path,
                                                    const std::string& sheetPath);
    /// The sheet path that the description gives the path, or empty when it gives none.
    std::string FindSheetPath(std::string_view path) const;
    void UpdateCount();

    nlohmann::ordered_json textureJSON;  // null until RegisterJSON
    std::map<std::string, engine::Sprite, std::less<>> AllSprites;
    std::map<std::string, Sheet, std::less<>> AllSheets;
    std::vector<std::string> spriteNames;
    std::vector<std::string> sheetNames;
};

}  // namespace Zarn::Core
