// Where the game's asset files are, and reading them by their asset-relative name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Names are paths relative to the asset folder, "/"-separated, e.g. "themes/fruit/cards.png".
/// The engine has no folder of its own: the application gives it one at start-up.
class Resources {
  public:
    /// The folder given to SetAssetDir; empty before that, so names stay relative.
    static std::filesystem::path AssetDir();
    /// An empty path takes the folder away again.
    static void SetAssetDir(std::filesystem::path folder);

    /// The full path of an asset name.
    static std::filesystem::path Path(std::string_view name);
    /// The whole content of an asset file, or none (with an error logged) when it cannot be
    /// read.
    static std::optional<std::string> ReadText(std::string_view name);
};

}  // namespace engine
