// Resources of any kind by path, and the JSON documents among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace Zarn::Core::BaseUtils {

/// A registered template, or the asset-relative name of an asset file (the caller reads it
/// as the kind it expects: text, picture, sound).
using Resource = std::variant<const engine::GameObject*, std::string>;

/// The template registered at `path`, else the first asset file (in name order) whose
/// name without extension is `path`; none when neither exists. Nothing is logged.
std::optional<Resource> LoadResource(std::string_view path);

/// The JSON asset `path` (found as the engine finds JSON data: "path.json" in the asset
/// folder or one of its direct subfolders), parsed. None, without a log line, when it
/// does not exist; none with an error line when it is not JSON.
std::optional<nlohmann::json> LoadJSONResource(std::string_view path);
/// The mock document "JSON/" + path.
std::optional<nlohmann::json> LoadMockJSON(std::string_view path);
std::optional<nlohmann::json> GetFakeEnemyData(std::string_view enemyId);
std::optional<nlohmann::json> GetFakePlayerCombatData(std::string_view cardId);
std::optional<nlohmann::json> GetFakeBattleData();

/// The elements of a JSON array, in order. Throws std::invalid_argument for any other
/// value.
std::vector<nlohmann::json> JSONArrayToList(const nlohmann::json& data);

}  // namespace Zarn::Core::BaseUtils
