/*
 * Draws 16 random bytes, overwrites the version and variant bits, and writes them as hexadecimal
 * text with dashes.
 */
#include "themes/Uuid.h"

#include <array>
#include <cstdint>

#include "engine/random/Random.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string Uuid::NewVersion4() {
    std::array<uint8_t, 16> bytes;
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(engine::Random::Range(0, 256));
    }
    // RFC 9562: the version nibble is 4, the variant bits are 10.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Whatever was drawn, this byte ends up between 0x80 and 0xBF: 0xFF becomes 0xBF, so the
    // fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);

    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}
