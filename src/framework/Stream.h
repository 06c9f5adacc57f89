// A seekable sequence of bytes that can be read, written and closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Zarn::Core {

/// The interface the stream helpers work on. Reading and writing move the position; a
/// closed stream reads nothing and refuses writes.
class Stream {
  public:
    virtual ~Stream() = default;

    /// Reads up to `buffer.size()` bytes at the position; returns how many were read (0 at
    /// the end).
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    /// Writes every byte at the position; false (and nothing written) when it cannot.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    virtual std::size_t Position() const = 0;
    /// Moves to `position`, at most the length.
    virtual void Seek(std::size_t position) = 0;
    virtual std::size_t Length() const = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace Zarn::Core
