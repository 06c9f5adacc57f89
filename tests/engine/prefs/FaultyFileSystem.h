// The real files, except that the operations a test names fail as a disk or permission would.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "engine/prefs/FileSystem.h"

class FaultyFileSystem final : public engine::FileSystem {
  public:
    enum class Operation { Open, Stat, Read, Write, Sync, Close, Rename };

    /// From now on, `operation` on `path` fails with the errno value `error` and does
    /// nothing. Stat, Read, Write, Sync and Close go by the path their file was opened with,
    /// Rename by the path it moves away.
    void Fail(Operation operation, std::filesystem::path path, int error);

    /// The bytes every Read so far has returned.
    std::size_t BytesRead() const { return bytesRead; }

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override;
    int Stat(int fd, struct stat& info) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* bytes, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Unlink(const std::filesystem::path& path) override;

  private:
    /// True, with errno set, when the operation is to fail on the path.
    bool Fails(Operation operation, const std::filesystem::path& path);
    bool FailsOnFile(Operation operation, int fd);

    engine::FileSystem& real = engine::FileSystem::Native();
    std::map<std::pair<Operation, std::filesystem::path>, int> faults;
    std::map<int, std::filesystem::path> openFiles;  // by descriptor
    std::size_t bytesRead = 0;
};
