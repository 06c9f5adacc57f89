// Base64 text of bytes, standard RFC 4648 alphabet with "=" padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    /// The bytes of a padded standard text, or none when the text is not one (a character
    /// outside the alphabet, a length not a multiple of four, misplaced padding).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
