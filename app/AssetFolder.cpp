/*
 * Settles which folder the game reads its assets from by probing candidates for one marker file.
 * Locate passes the environment variable and the executable's folder to Find, which takes both as
 * parameters and otherwise consults only the file system. The caller gets a path, or nothing and a
 * reason in its string.
 */
#include "AssetFolder.h"

#include <cstdlib>

#include "engine/backend/sdl/window/SdlFolders.h"

namespace {

constexpr const char* kVariable = "PAIRLINE_ASSETS";
// The theme list, which every run reads first: a folder without it is not the game's.
constexpr const char* kMarker = "themes/ThemeResource.json";
constexpr const char* kHint = "; set PAIRLINE_ASSETS to the game's assets folder";

bool HasAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error_code, a path that is absent or cannot be examined counts as false instead of
    // throwing.
    return std::filesystem::is_regular_file(folder / kMarker, error);
}

}  // namespace

std::optional<std::filesystem::path> AssetFolder::Find(
    const char* fromEnvironment, const std::optional<std::filesystem::path>& executableFolder,
    std::string& problem) {
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        // A developer's own choice: a wrong one must not quietly give way to another folder.
        if (HasAssets(fromEnvironment)) {
            return fromEnvironment;
        }
        problem = std::string(kVariable) + " names \"" + fromEnvironment +
                  "\", not a folder with the game's assets (" + kMarker + ")";
        return std::nullopt;
    }
    if (!executableFolder) {
        problem = std::string("no asset folder: the executable's folder is unknown") + kHint;
        return std::nullopt;
    }
    const std::filesystem::path beside = *executableFolder / "assets";
    // The ".." is folded by text alone, without following symbolic links: /usr/bin gives
    // /usr/share/pairline/assets, which also reads better in the message below.
    const std::filesystem::path installed =
        (*executableFolder / ".." / "share" / "pairline" / "assets").lexically_normal();
    // Order matters: the folder beside the executable wins when both hold the marker.
    for (const std::filesystem::path& candidate : {beside, installed}) {
        if (HasAssets(candidate)) {
            return candidate;
        }
    }
    problem = std::string("no game assets (") + kMarker + ") in \"" + beside.string() + "\" or \"" +
              installed.string() + "\"" + kHint;
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetFolder::Locate(std::string& problem) {
    return Find(std::getenv(kVariable), engine::SdlFolders::ExecutableFolder(), problem);
}
