#include "SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace engine {

namespace {

// "4 MiB" for a bound of whole mebibytes, else the bytes.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

SmallFile Refused(SmallFile::Status status, std::string reason) {
    SmallFile file;
    file.status = status;
    file.reason = std::move(reason);
    return file;
}

SmallFile FailedWith(int error) {
    return Refused(error == ENOENT ? SmallFile::Status::Missing : SmallFile::Status::Failed,
                   std::strerror(error));
}

// Reads up to one byte past maxBytes, which is enough to tell that the file is too large.
SmallFile ReadOpen(FileSystem& files, int fd, std::size_t maxBytes) {
    struct stat info {};
    if (files.Stat(fd, info) != 0) {
        return FailedWith(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused(SmallFile::Status::NotRegular, "not a regular file");
    }
    const std::string tooLarge = "larger than " + SizeText(maxBytes);
    const std::size_t size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (size > maxBytes) {
        return Refused(SmallFile::Status::TooLarge, tooLarge);
    }
    // The size is a hint only: the file may grow, and files under /proc report 0.
    SmallFile file;
    file.text.reserve(size);
    char buffer[16 * 1024];
    for (;;) {
        const std::size_t room = maxBytes + 1 - file.text.size();
        const ssize_t count = files.Read(fd, buffer, std::min(sizeof buffer, room));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return FailedWith(errno);
        }
        if (count == 0) {
            file.status = SmallFile::Status::Read;
            return file;
        }
        file.text.append(buffer, static_cast<std::size_t>(count));
        if (file.text.size() > maxBytes) {
            return Refused(SmallFile::Status::TooLarge, tooLarge);
        }
    }
}

}  // namespace

SmallFile SmallFile::Read(FileSystem& files, const std::filesystem::path& path,
                          std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = files.Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return FailedWith(errno);
    }
    SmallFile file = ReadOpen(files, fd, maxBytes);
    files.Close(fd);
    return file;
}

}  // namespace engine
