#include "framework/SpriteCollectionTemplate.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/SpriteCollection.h"
#include "framework/SpriteCollectionSource.h"

namespace Zarn::Core {
namespace {

/// Fills a prefab from a template document; members of another shape are left out.
void BuildCollection(engine::GameObject& prefab, const nlohmann::json& document) {
    SpriteCollection& collection = prefab.AddComponent<SpriteCollection>();
    const auto folder = document.find("folderName");
    if (folder != document.end() && folder->is_string()) {
        collection.folderName = folder->get<std::string>();
    }
    SpriteCollectionSource& source = prefab.AddComponent<SpriteCollectionSource>();
    const auto sprites = document.find("sprites");
    for (const nlohmann::json& path :
         sprites != document.end() && sprites->is_array() ? *sprites : nlohmann::json::array()) {
        // A path that is no text stays an empty slot, as a missing picture does.
        source.paths.push_back(path.is_string() ? path.get<std::string>() : std::string());
    }
}

/// The asset name of a collection's template file, in the folder that
/// BasePath::GetSpriteCollectionPath names.
std::string TemplateFile(std::string_view name) {
    return "lang/common/Templates/SpriteCollections/" + std::string(name) + ".json";
}

}  // namespace

bool SpriteCollectionTemplate::Register(engine::PrefabRegistry& prefabs, std::string_view name) {
    const std::string prefabPath =
        std::string(SpriteCollection::kTemplateFolder) + std::string(name);
    if (prefabs.Has(prefabPath)) {
        return true;
    }
    const std::string file = TemplateFile(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(engine::Resources::Path(file), error)) {
        return false;
    }
    const nlohmann::json document =
        nlohmann::json::parse(engine::Resources::ReadText(file).value_or(""), nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("SpriteCollectionTemplate::Register : " + file + " is no JSON object");
        return false;
    }
    prefabs.Register(prefabPath,
                     [document](engine::GameObject& prefab) { BuildCollection(prefab, document); });
    return true;
}

}  // namespace Zarn::Core
