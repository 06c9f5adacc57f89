// The number an animation parameter is known by, made from its name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {

/// The table of the reflected CRC-32 polynomial 0xEDB88320, one entry per byte value.
constexpr std::array<uint32_t, 256> MakeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t value = 0; value < 256; ++value) {
        uint32_t crc = value;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        table[value] = crc;
    }
    return table;
}

inline constexpr std::array<uint32_t, 256> kCrc32Table = MakeCrc32Table();

}  // namespace detail

/// The CRC-32 (as zip files use it) of the name's bytes, read as a signed 32-bit number.
/// Stable across runs and platforms, so a hash may be stored or computed at compile time.
constexpr int32_t ParameterHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) {
        crc = detail::kCrc32Table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
