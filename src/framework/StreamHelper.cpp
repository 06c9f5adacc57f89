/*
 * Moves whole streams into and out of memory: ToArray rewinds a stream and has CopyTo gather it in
 * a MemoryStream, and StreamToString decodes those bytes.
 */
#include "framework/StreamHelper.h"

#include "framework/TextDecoder.h"

namespace Zarn::Core {

std::string StreamHelper::StreamToString(Stream& stream) {
    const std::vector<std::uint8_t> bytes = ToArray(stream);
    stream.Close();
    return TextDecoder::ToUtf8(bytes);
}

std::unique_ptr<MemoryStream> StreamHelper::StringToStream(std::string_view src) {
    return std::make_unique<MemoryStream>(std::vector<std::uint8_t>(src.begin(), src.end()));
}

void StreamHelper::CopyTo(Stream& input, Stream& output) {
    std::vector<std::uint8_t> chunk(kCopyChunk);
    for (std::size_t read = input.Read(chunk); read > 0; read = input.Read(chunk)) {
        // Only the first `read` bytes belong to this round; the rest may be left over from the
        // last.
        if (!output.Write(std::span(chunk).first(read))) {
            return;
        }
    }
}

std::vector<std::uint8_t> StreamHelper::ToArray(Stream& stream) {
    stream.Seek(0);
    MemoryStream all;
    CopyTo(stream, all);
    return all.Bytes();
}

}  // namespace Zarn::Core
