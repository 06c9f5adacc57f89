#include "AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>

namespace engine {

namespace {

// "cannot <action> <what> (<errno text>)", the form every failure is reported in, naming
// the file that failed.
std::string Failure(std::string_view action, const std::string& what) {
    return "cannot " + std::string(action) + " " + what + " (" + std::strerror(errno) + ")";
}

bool WriteAll(FileSystem& files, int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = files.Write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes and syncs the temporary file; the caller removes it when this fails.
bool WriteTemp(FileSystem& files, const std::filesystem::path& temp, std::string_view contents,
               std::string& error) {
    const int fd = files.Open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Failure("write", temp.string());
        return false;
    }
    bool ok = true;
    if (!WriteAll(files, fd, contents)) {
        error = Failure("write", temp.string());
        ok = false;
    } else if (files.Sync(fd) != 0) {
        error = Failure("sync", temp.string());
        ok = false;
    }
    // close() can be the first to report a failed write-back on some file systems.
    if (files.Close(fd) != 0 && ok) {
        error = Failure("write", temp.string());
        ok = false;
    }
    return ok;
}

// Makes the rename itself durable: until the folder is synced, a power cut may undo it.
bool SyncFolder(FileSystem& files, const std::filesystem::path& folder, std::string& error) {
    const int fd = files.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        error = Failure("sync folder", folder.string());
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as
    // they get.
    const bool ok = files.Sync(fd) == 0 || errno == EINVAL;
    if (!ok) {
        error = Failure("sync folder", folder.string());
    }
    files.Close(fd);
    return ok;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(FileSystem& files, const std::filesystem::path& target,
                       std::string_view contents, std::string& error) {
    const std::filesystem::path temp = TempPathFor(target);
    if (!WriteTemp(files, temp, contents, error)) {
        files.Unlink(temp);
        return false;
    }
    if (files.Rename(temp, target) != 0) {
        error = Failure("rename", temp.string() + " to " + target.string());
        files.Unlink(temp);
        return false;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    return SyncFolder(files, folder, error);
}

}  // namespace engine
