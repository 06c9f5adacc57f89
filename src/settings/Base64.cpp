/*
 * Converts between bytes and Base64 text through 24-bit groups: three bytes are packed highest
 * first and cut into four 6-bit values, and decoding applies the same shifts the other way. Both
 * directions use one alphabet string, in which a character's position is its value.
 */
#include "settings/Base64.h"

#include <algorithm>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

// The 6-bit value of an alphabet character, or -1.
int SextetOf(char c) {
    // The padding character is not in the alphabet, so a "=" anywhere but at the end gives -1 and
    // makes Decode refuse the text.
    const size_t position = kAlphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole quartets: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t taken = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (taken > 1) {
            group |= uint32_t{bytes[i + 1]} << 8;
        }
        if (taken > 2) {
            group |= bytes[i + 2];
        }
        // n bytes fill n + 1 characters; the rest of the quartet is padding.
        for (size_t k = 0; k < 4; ++k) {
            // The single byte 0x4D makes the group 0x4D0000: k = 0 gives 19, "T", k = 1 gives 16,
            // "Q", and the other two places are padded, "TQ==".
            text += k <= taken ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : kPad;
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may only end the last quartet: "xx==" or "xxx=".
        size_t padding = 0;
        // At most two are counted, so in "x===" one "=" is left to fail the alphabet lookup.
        while (last && padding < 2 && text[i + 3 - padding] == kPad) {
            ++padding;
        }
        uint32_t group = 0;
        for (size_t k = 0; k < 4 - padding; ++k) {
            const int sextet = SextetOf(text[i + k]);
            if (sextet < 0) {
                return std::nullopt;
            }
            group |= static_cast<uint32_t>(sextet) << (18 - 6 * k);
        }
        for (size_t k = 0; k < 3 - padding; ++k) {
            // The cast keeps the low 8 bits of the shifted group. "TQ==" has padding 2, so only
            // 0x4D is added.
            bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * k)));
        }
    }
    return bytes;
}
