// Where the game's assets are: beside the executable, or wherever a developer points.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class AssetFolder {
  public:
    /// The folder named by `fromEnvironment` (the value of PAIRLINE_ASSETS; null or empty
    /// when unset), which must then hold the game's assets; else the first one that does of
    /// `executableFolder`/assets (the build tree, a portable copy) and
    /// `executableFolder`/../share/pairline/assets (an install under a prefix). Nothing,
    /// with `problem` set to one line that says where it looked, when there is none.
    static std::optional<std::filesystem::path> Find(
        const char* fromEnvironment, const std::optional<std::filesystem::path>& executableFolder,
        std::string& problem);
    /// Find for this process: its environment and its executable's folder.
    static std::optional<std::filesystem::path> Locate(std::string& problem);
};
