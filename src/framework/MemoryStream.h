// A stream over bytes held in memory.
#pragma once

#include <vector>

#include "framework/Stream.h"

namespace Zarn::Core {

/// Empty and growing by default; a stream made from bytes has a fixed size, so writes may
/// overwrite but not go past its end.
class MemoryStream : public Stream {
  public:
    MemoryStream() = default;
    /// A fixed-size stream holding `content`, at position 0.
    explicit MemoryStream(std::vector<std::uint8_t> content);

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    std::size_t Position() const override { return position; }
    void Seek(std::size_t target) override;
    std::size_t Length() const override { return bytes.size(); }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }

    /// Everything held, whatever the position.
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

  private:
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
    bool fixedSize = false;
    bool open = true;
};

}  // namespace Zarn::Core
