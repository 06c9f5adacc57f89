#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// "cannot <action> <path> (<errno text>)", the form every failure is reported in.
std::string Failure(std::string_view action, const std::filesystem::path& path) {
    return "cannot " + std::string(action) + " " + path.string() + " (" + std::strerror(errno) +
           ")";
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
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
bool WriteTemp(const std::filesystem::path& temp, const std::filesystem::path& target,
               std::string_view contents, std::string& error) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Failure("write", target);
        return false;
    }
    bool ok = true;
    if (!WriteAll(fd, contents)) {
        error = Failure("write", target);
        ok = false;
    } else if (::fsync(fd) != 0) {
        error = Failure("sync", target);
        ok = false;
    }
    // close() can be the first to report a failed write-back on some file systems.
    if (::close(fd) != 0 && ok) {
        error = Failure("write", target);
        ok = false;
    }
    return ok;
}

// Makes the rename itself durable: until the folder is synced, a power cut may undo it.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Failure("sync folder", folder);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as
    // they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) {
        error = Failure("sync folder", folder);
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view contents,
                       std::string& error) {
    const std::filesystem::path temp = TempPathFor(target);
    if (!WriteTemp(temp, target, contents, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = Failure("replace", target);
        ::unlink(temp.c_str());
        return false;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    return SyncFolder(folder, error);
}

}  // namespace engine
