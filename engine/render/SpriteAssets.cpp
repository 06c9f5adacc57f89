#include "engine/render/SpriteAssets.h"

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/CurrentOrDefault.h"
#include "engine/log/Log.h"
#include "engine/render/PngSizeTextureStore.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

CurrentOrDefault<TextureStore, PngSizeTextureStore> currentStore;

/// Sprites handed out per texture name; a texture goes when its count falls to zero, so a
/// picture loaded both whole and as a sheet stays until both are given back.
std::map<std::string, int, std::less<>>& Holds() {
    static std::map<std::string, int, std::less<>> holds;
    return holds;
}

std::string PictureName(std::string_view path) {
    return std::string(path) + ".png";
}

bool Exists(const std::string& assetName) {
    std::error_code error;
    return std::filesystem::is_regular_file(Resources::Path(assetName), error);
}

/// The texture of the path's picture; null when there is none.
const Texture* LoadTexture(std::string_view path) {
    const std::string picture = PictureName(path);
    return Exists(picture) ? SpriteAssets::Textures().Load(picture) : nullptr;
}

/// Changes the holds of a texture by `change` and unloads it when none is left.
void AddHolds(const Texture& texture, int change) {
    const std::string name = texture.name;  // the texture may go with the store's entry
    int& holds = Holds()[name];
    holds += change;
    if (holds <= 0) {
        Holds().erase(name);
        SpriteAssets::Textures().Unload(name);
    }
}

Sprite WholePicture(std::string_view path, const Texture& texture) {
    const std::string file = std::filesystem::path(path).filename().string();
    return Sprite{
        file, &texture,
        Rect{0.0f, 0.0f, static_cast<float>(texture.width), static_cast<float>(texture.height)}};
}

/// The cuts of a sheet's list, or nothing (with an error) when the list is not readable.
std::vector<Sprite> ReadCuts(const std::string& listName, const Texture& texture) {
    const std::optional<std::string> text = Resources::ReadText(listName);
    const nlohmann::json list = nlohmann::json::parse(text.value_or(""), nullptr, false);
    std::vector<Sprite> cuts;
    try {
        for (const nlohmann::json& cut : list.at("sprites")) {
            cuts.push_back(
                Sprite{cut.at("name").get<std::string>(), &texture,
                       Rect{cut.at("x").get<float>(), cut.at("y").get<float>(),
                            cut.at("width").get<float>(), cut.at("height").get<float>()}});
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("SpriteAssets::LoadAll : bad cut list " + listName + ": " + error.what());
        return {};
    }
    return cuts;
}

}  // namespace

TextureStore& SpriteAssets::Textures() {
    return currentStore.Get();
}

TextureStore* SpriteAssets::SetTextures(TextureStore* store) {
    Holds().clear();
    return currentStore.Set(store);
}

std::optional<Sprite> SpriteAssets::Load(std::string_view path) {
    const Texture* texture = LoadTexture(path);
    if (texture == nullptr) {
        return std::nullopt;
    }
    AddHolds(*texture, 1);
    return WholePicture(path, *texture);
}

std::vector<Sprite> SpriteAssets::LoadAll(std::string_view path) {
    const std::string listName = std::string(path) + ".sheet.json";
    if (!Exists(listName)) {
        std::optional<Sprite> whole = Load(path);
        return whole ? std::vector<Sprite>{*whole} : std::vector<Sprite>{};
    }
    const Texture* texture = LoadTexture(path);
    if (texture == nullptr) {
        return {};
    }
    std::vector<Sprite> cuts = ReadCuts(listName, *texture);
    AddHolds(*texture, static_cast<int>(cuts.size()));  // a sheet without cuts lets go at once
    return cuts;
}

void SpriteAssets::Release(const Sprite& sprite) {
    if (sprite.texture == nullptr) {
        return;
    }
    if (Holds().contains(sprite.texture->name)) {
        AddHolds(*sprite.texture, -1);
    }
}

}  // namespace engine
