// Reading a whole file that should be small, without blocking and within a size bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/prefs/FileSystem.h"

namespace engine {

/// A file the program reads whole (its preferences, an input script). Only a regular file
/// is read: a FIFO, a device or a folder would block the read or never end, so it is
/// refused after an open that cannot block. A symbolic link is followed.
struct SmallFile {
    enum class Status {
        Read,        ///< text holds every byte
        Missing,     ///< no file by that name
        NotRegular,  ///< a FIFO, device, socket or folder
        TooLarge,    ///< more than the bound; at most one byte past it was read
        Failed,      ///< the system refused an open or a read
    };

    /// Reads path through files, refusing a file of more than maxBytes.
    static SmallFile Read(FileSystem& files, const std::filesystem::path& path,
                          std::size_t maxBytes);

    Status status = Status::Failed;
    /// The file's bytes when status is Read.
    std::string text;
    /// Why it was not read, e.g. "No such file or directory", "not a regular file" or
    /// "larger than 4 MiB"; empty when it was.
    std::string reason;
};

}  // namespace engine
