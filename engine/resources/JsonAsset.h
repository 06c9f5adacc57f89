// JSON data assets, found by name like the engine's other resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The asset named N is the file "N.json" in the asset folder or, failing that, in one of
/// its direct subfolders, taken in name order: "ThemeResource" is found as
/// "themes/ThemeResource.json". Code thus names the data, not where the tools put it.
class JsonAsset {
  public:
    /// The asset-relative name of the file, or none when no folder has it.
    static std::optional<std::string> Find(std::string_view name);
    /// The parsed document, or none with an error logged when it is missing or not JSON.
    static std::optional<nlohmann::json> Load(std::string_view name);
};

}  // namespace engine
