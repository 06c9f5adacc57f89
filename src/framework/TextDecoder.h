// Bytes to UTF-8 text, in the encoding their byte-order mark names.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Zarn::Core {

class TextDecoder {
  public:
    /// The text of `bytes` as UTF-8. A leading byte-order mark of UTF-8, UTF-16 or UTF-32
    /// (either byte order) chooses the encoding and is dropped; without one the bytes are
    /// UTF-8 already. Units that do not form a character become U+FFFD.
    static std::string ToUtf8(std::span<const std::uint8_t> bytes);
};

}  // namespace Zarn::Core
