#include "engine/audio/ClipDuration.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian unsigned value of `size` bytes at `at`; the caller checks the bounds.
std::uint64_t ReadLittle(const Bytes& bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

bool HasTag(const Bytes& bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() &&
           std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// RIFF chunks in any order: "fmt " gives the byte rate, "data" the amount of sound.
std::optional<double> WavDuration(const Bytes& bytes) {
    std::uint64_t byteRate = 0;
    std::optional<std::uint64_t> dataSize;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = ReadLittle(bytes, at + 4, 4);
        if (HasTag(bytes, at, "fmt ") && at + 16 <= bytes.size()) {
            byteRate = ReadLittle(bytes, at + 16, 4);
        } else if (HasTag(bytes, at, "data")) {
            dataSize = size;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    if (byteRate == 0 || !dataSize) {
        return std::nullopt;
    }
    return static_cast<double>(*dataSize) / static_cast<double>(byteRate);
}

// The identification header gives the sample rate; the last page's granule position is
// the number of samples per channel.
std::optional<double> OggDuration(const Bytes& bytes) {
    constexpr std::size_t kFirstPacket = 28;  // a one-segment first page
    constexpr std::size_t kRateInPacket = 12;
    if (!HasTag(bytes, kFirstPacket + 1, "vorbis") ||
        kFirstPacket + kRateInPacket + 4 > bytes.size()) {
        return std::nullopt;
    }
    const std::uint64_t rate = ReadLittle(bytes, kFirstPacket + kRateInPacket, 4);
    std::optional<std::uint64_t> samples;
    for (std::size_t at = 0; at + 14 <= bytes.size(); ++at) {
        if (HasTag(bytes, at, "OggS")) {
            samples = ReadLittle(bytes, at + 6, 8);
        }
    }
    if (rate == 0 || !samples) {
        return std::nullopt;
    }
    return static_cast<double>(*samples) / static_cast<double>(rate);
}

}  // namespace

std::optional<double> ReadClipDuration(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    // One read of the whole file: a clip of music is megabytes, too many to take a byte at a
    // time.
    const std::streamoff size = file.tellg();
    Bytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        return WavDuration(bytes);
    }
    if (HasTag(bytes, 0, "OggS")) {
        return OggDuration(bytes);
    }
    return std::nullopt;
}

}  // namespace engine
