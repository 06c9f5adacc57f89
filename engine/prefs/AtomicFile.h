// Whole-file replacement that a crash or power cut cannot leave half written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/FileSystem.h"

namespace engine {

/// Replaces files through a temporary file in the same folder: write, fsync, rename, then
/// fsync the folder, so that a reader finds either the old contents or the new, never a mix.
/// POSIX only, like the platforms the game ships on.
class AtomicFile {
  public:
    /// The temporary file a write of target goes through. A stray one, left by a crash
    /// before the rename, is never read and is overwritten by the next write.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    /// Makes contents the file's contents, durably, through `files`, and returns true. On
    /// failure, returns false with the reason in error, naming the file that failed (e.g.
    /// "cannot write /a/prefs.json.tmp (Permission denied)", "cannot rename /a/prefs.json.tmp
    /// to /a/prefs.json (...)"), and the temporary file is gone; a failure before the rename
    /// leaves the old file as it was, one in the folder's sync after it the new contents.
    static bool Write(FileSystem& files, const std::filesystem::path& target,
                      std::string_view contents, std::string& error);
};

}  // namespace engine
