// The file operations the preferences store reads and writes with, behind a seam for tests.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace engine {

/// Each operation behaves as its POSIX namesake: it returns -1 on failure with the reason in
/// errno. The store does every open, stat, read, write, sync and rename through one of these, so
/// that a test can fail any step the way a full disk or a permission would, whoever runs it.
class FileSystem {
  public:
    /// The real files, through the operating system; lives as long as the program.
    static FileSystem& Native();

    virtual ~FileSystem() = default;

    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    /// fstat(2): what the open file is, whatever name it was opened by.
    virtual int Stat(int fd, struct stat& info) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t Write(int fd, const void* bytes, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Unlink(const std::filesystem::path& path) = 0;
};

}  // namespace engine
