/*
 * Reads and writes a byte vector through one shared position. That position never passes the end:
 * reads stop there, Seek clamps to it, and writes advance it only once the bytes fit.
 */
#include "framework/MemoryStream.h"

#include <algorithm>

namespace Zarn::Core {

MemoryStream::MemoryStream(std::vector<std::uint8_t> content)
    : bytes(std::move(content)), fixedSize(true) {}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    if (!open) {
        return 0;
    }
    // With 10 bytes held and position 8, a 4-byte buffer gets 2; at the end it gets 0.
    const std::size_t count = std::min(buffer.size(), bytes.size() - position);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), count, buffer.begin());
    position += count;
    return count;
}

bool MemoryStream::Write(std::span<const std::uint8_t> data) {
    const std::size_t end = position + data.size();
    if (!open || (fixedSize && end > bytes.size())) {
        return false;
    }
    if (end > bytes.size()) {
        bytes.resize(end);
    }
    std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(position));
    position = end;
    return true;
}

void MemoryStream::Seek(std::size_t target) {
    position = std::min(target, bytes.size());
}

}  // namespace Zarn::Core
