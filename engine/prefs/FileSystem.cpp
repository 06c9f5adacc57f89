/*
 * Forwards each operation straight to its POSIX call, without retries or translation, so short
 * writes and EINTR are the caller's to handle. One instance without state of its own serves the
 * whole process.
 */
#include "FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

class PosixFileSystem final : public FileSystem {
  public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        // The mode matters only when the flags can create a file, as O_CREAT does; otherwise
        // callers may pass 0.
        return ::open(path.c_str(), flags, mode);
    }
    int Stat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        return ::read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* bytes, std::size_t size) override {
        return ::write(fd, bytes, size);
    }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int Unlink(const std::filesystem::path& path) override { return ::unlink(path.c_str()); }
};

}  // namespace

FileSystem& FileSystem::Native() {
    static PosixFileSystem files;
    return files;
}

}  // namespace engine
