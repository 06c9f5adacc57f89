// Where the game's asset files are, and reading them by their asset-relative name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Names are paths relative to the asset folder, "/"-separated, e.g. "themes/fruit/cards.png".
/// The folder is, in order of precedence: the one given to SetAssetDir, the environment
/// variable PAIRLINE_ASSETS (so an installed game can point elsewhere), the source tree's
/// assets folder this build was made from.
class Resources {
  public:
    static std::filesystem::path AssetDir();
    /// An empty path goes back to the environment or the built-in folder.
    static void SetAssetDir(std::filesystem::path folder);

    /// The full path of an asset name.
    static std::filesystem::path Path(std::string_view name);
    /// The whole content of an asset file, or none (with an error logged) when it cannot be
    /// read.
    static std::optional<std::string> ReadText(std::string_view name);
};

}  // namespace engine
