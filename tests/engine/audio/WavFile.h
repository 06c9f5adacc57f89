// Writes small PCM WAV files for the audio tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace engine::test {

struct WavFormat {
    std::uint32_t sampleRate = 8000;
    std::uint16_t channels = 1;
    std::uint16_t bitsPerSample = 16;
};

namespace detail {

inline void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace detail

/// Writes `seconds` of silence; an extra chunk of `extraChunkSize` bytes
/// (odd sizes get their pad byte) goes between "fmt " and "data" when not zero.
inline void WriteWav(const std::string& path, double seconds, WavFormat format = {},
                     std::uint32_t extraChunkSize = 0) {
    const std::uint32_t frameBytes = format.channels * format.bitsPerSample / 8;
    const auto frames = static_cast<std::uint32_t>(seconds * format.sampleRate);
    const std::uint32_t dataSize = frames * frameBytes;
    const std::uint32_t extraTotal = extraChunkSize ? 8 + extraChunkSize + (extraChunkSize & 1) : 0;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    detail::Put(out, 4 + (8 + 16) + extraTotal + (8 + dataSize), 4);
    out << "WAVEfmt ";
    detail::Put(out, 16, 4);
    detail::Put(out, 1, 2);  // PCM
    detail::Put(out, format.channels, 2);
    detail::Put(out, format.sampleRate, 4);
    detail::Put(out, format.sampleRate * frameBytes, 4);
    detail::Put(out, frameBytes, 2);
    detail::Put(out, format.bitsPerSample, 2);
    if (extraChunkSize) {
        out << "LIST";
        detail::Put(out, extraChunkSize, 4);
        out << std::string(extraChunkSize + (extraChunkSize & 1), 'x');
    }
    out << "data";
    detail::Put(out, dataSize, 4);
    out << std::string(dataSize, '\0');
}

}  // namespace engine::test
