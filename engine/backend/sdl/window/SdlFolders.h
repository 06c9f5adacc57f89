// The folders the platform gives a program: where it was started from and where it may write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// SDL's answers, which need no subsystem started. Paths come without a trailing separator.
class SdlFolders {
  public:
    /// The folder of the running executable (on Apple platforms, the bundle's resource
    /// folder); none when the platform cannot tell.
    static std::optional<std::filesystem::path> ExecutableFolder();
    /// The user's writable folder for this application, created when missing: e.g.
    /// $XDG_DATA_HOME/APP or ~/.local/share/APP on Linux when `organisation` is empty. None
    /// when the platform has no such folder or it cannot be made.
    static std::optional<std::filesystem::path> PrefFolder(const std::string& organisation,
                                                           const std::string& application);
};

}  // namespace engine
