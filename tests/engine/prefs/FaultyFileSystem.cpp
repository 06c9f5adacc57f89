/*
 * Passes file calls on to the real file system unless a fault is set for that operation and path;
 * then the call returns -1 with errno set. Calls on a descriptor find their path through what Open
 * recorded, so a fault can be set before or after opening. Faults are not used up by firing.
 */
#include "FaultyFileSystem.h"

#include <cerrno>

void FaultyFileSystem::Fail(Operation operation, std::filesystem::path path, int error) {
    // A second fault for the same pair replaces the first error.
    faults[{operation, std::move(path)}] = error;
}

bool FaultyFileSystem::Fails(Operation operation, const std::filesystem::path& path) {
    const auto fault = faults.find({operation, path});
    if (fault == faults.end()) {
        return false;
    }
    errno = fault->second;
    return true;
}

bool FaultyFileSystem::FailsOnFile(Operation operation, int fd) {
    const auto file = openFiles.find(fd);
    // Descriptors not opened through this object have no path here and go straight to the real
    // call.
    return file != openFiles.end() && Fails(operation, file->second);
}

int FaultyFileSystem::Open(const std::filesystem::path& path, int flags, mode_t mode) {
    if (Fails(Operation::Open, path)) {
        return -1;
    }
    const int fd = real.Open(path, flags, mode);
    if (fd >= 0) {
        openFiles[fd] = path;
    }
    return fd;
}

int FaultyFileSystem::Stat(int fd, struct stat& info) {
    return FailsOnFile(Operation::Stat, fd) ? -1 : real.Stat(fd, info);
}

ssize_t FaultyFileSystem::Read(int fd, void* buffer, std::size_t size) {
    if (FailsOnFile(Operation::Read, fd)) {
        return -1;
    }
    const ssize_t count = real.Read(fd, buffer, size);
    // A failed read returns -1, which would become a huge size if cast and added.
    bytesRead += count > 0 ? static_cast<std::size_t>(count) : 0;
    return count;
}

ssize_t FaultyFileSystem::Write(int fd, const void* bytes, std::size_t size) {
    return FailsOnFile(Operation::Write, fd) ? -1 : real.Write(fd, bytes, size);
}

int FaultyFileSystem::Sync(int fd) {
    return FailsOnFile(Operation::Sync, fd) ? -1 : real.Sync(fd);
}

// A failed close still releases the descriptor, as close(2) does.
int FaultyFileSystem::Close(int fd) {
    const bool fails = FailsOnFile(Operation::Close, fd);
    // Saved because the real close below may overwrite errno.
    const int failure = errno;
    openFiles.erase(fd);
    const int closed = real.Close(fd);
    if (fails) {
        errno = failure;
        return -1;
    }
    return closed;
}

int FaultyFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Fails(Operation::Rename, from) ? -1 : real.Rename(from, to);
}

int FaultyFileSystem::Unlink(const std::filesystem::path& path) {
    return real.Unlink(path);
}
