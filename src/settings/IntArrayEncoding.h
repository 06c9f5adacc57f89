// How an int array is kept in the preference store: one Base64 string of a small byte
// block. Devices already hold data in this form, so it must not change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The block is a type byte (1: 32-bit integers) followed by each element as four bytes,
/// least significant first, whatever the machine's own byte order.
class IntArrayEncoding {
  public:
    static std::string Encode(std::span<const int32_t> values);
    /// The values of a stored text. Damage is logged as an error naming the key, and gives
    /// an empty array.
    static std::vector<int32_t> Decode(std::string_view text, std::string_view key);
};
