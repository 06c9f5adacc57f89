// Conversions between streams, bytes and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MemoryStream.h"

namespace Zarn::Core {

class StreamHelper {
  public:
    /// The largest piece CopyTo moves at once.
    static constexpr std::size_t kCopyChunk = 16384;

    /// The whole stream as UTF-8 text, read from position 0 (a byte-order mark chooses
    /// the encoding and is not part of the text); the stream is closed afterwards.
    static std::string StreamToString(Stream& stream);
    /// A fixed-size stream at position 0 holding the UTF-8 bytes of `src`, with no mark.
    static std::unique_ptr<MemoryStream> StringToStream(std::string_view src);
    /// Copies `input` from its position to its end into `output`, at most kCopyChunk bytes
    /// a time; stops early when `output` refuses a write.
    static void CopyTo(Stream& input, Stream& output);
    /// Every byte of the stream, read from its beginning; the stream stays open.
    static std::vector<std::uint8_t> ToArray(Stream& stream);
};

}  // namespace Zarn::Core
