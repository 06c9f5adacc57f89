/*
 * Turns marked UTF-8, UTF-16 or UTF-32 bytes into UTF-8. ToUtf8 finds the first entry of kMarks
 * that the input starts with, cuts the mark off and picks a decoder; input that is unmarked or
 * marked as UTF-8 is copied through without a check of its contents. The other decoders read one
 * unit at a time with Unit, put kReplacement where no character can be formed and write through
 * AppendUtf8.
 */
#include "framework/TextDecoder.h"

#include <algorithm>
#include <array>

namespace Zarn::Core {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// `size` says how many of the four bytes count; the zeros after a shorter mark are only padding.
struct Mark {
    std::array<std::uint8_t, 4> bytes;
    std::size_t size;
    Encoding encoding;
};

// UTF-32 LE before UTF-16 LE: its mark begins with the other's.
constexpr std::array<Mark, 5> kMarks{{
    {{0xEF, 0xBB, 0xBF, 0}, 3, Encoding::Utf8},
    {{0xFF, 0xFE, 0, 0}, 4, Encoding::Utf32Le},
    {{0, 0, 0xFE, 0xFF}, 4, Encoding::Utf32Be},
    {{0xFF, 0xFE, 0, 0}, 2, Encoding::Utf16Le},
    {{0xFE, 0xFF, 0, 0}, 2, Encoding::Utf16Be},
}};

// Splits the code point into six-bit groups behind a lead byte that tells the length: U+20AC takes
// the three-byte branch and gives E2 82 AC. Nothing is tested here, so callers replace surrogates
// and values above 0x10FFFF beforehand.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code unit of `width` bytes starting at `at`.
char32_t Unit(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width,
              bool bigEndian) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The most significant byte has to come first: for a little-endian pair at 0 the indices
        // run 1, 0.
        const std::size_t index = bigEndian ? at + i : at + width - 1 - i;
        unit = (unit << 8) | bytes[index];
    }
    return unit;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

std::string FromUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string text;
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) {
        char32_t c = Unit(bytes, at, 2, bigEndian);
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        // The 0 used when no full unit follows is outside the low range, so a high surrogate at
        // the end is replaced.
        const char32_t next = at + 4 <= bytes.size() ? Unit(bytes, at + 2, 2, bigEndian) : 0;
        if (high && next >= 0xDC00 && next <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step below skips
            // the second unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            at += 2;
        } else if (IsSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(text, c);
    }
    if (at < bytes.size()) {
        AppendUtf8(text, kReplacement);  // half a unit at the end
    }
    return text;
}

std::string FromUtf32(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string text;
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        const char32_t c = Unit(bytes, at, 4, bigEndian);
        AppendUtf8(text, c > 0x10FFFF || IsSurrogate(c) ? kReplacement : c);
    }
    if (at < bytes.size()) {
        AppendUtf8(text, kReplacement);
    }
    return text;
}

bool StartsWith(std::span<const std::uint8_t> bytes, const Mark& mark) {
    return bytes.size() >= mark.size &&
           std::equal(mark.bytes.begin(), mark.bytes.begin() + mark.size, bytes.begin());
}

}  // namespace

std::string TextDecoder::ToUtf8(std::span<const std::uint8_t> bytes) {
    const auto mark = std::find_if(kMarks.begin(), kMarks.end(),
                                   [bytes](const Mark& m) { return StartsWith(bytes, m); });
    if (mark == kMarks.end()) {
        return {bytes.begin(), bytes.end()};
    }
    const auto body = bytes.subspan(mark->size);
    switch (mark->encoding) {
        case Encoding::Utf16Le:
            return FromUtf16(body, false);
        case Encoding::Utf16Be:
            return FromUtf16(body, true);
        case Encoding::Utf32Le:
            return FromUtf32(body, false);
        case Encoding::Utf32Be:
            return FromUtf32(body, true);
        case Encoding::Utf8:
            break;
    }
    return {body.begin(), body.end()};
}

}  // namespace Zarn::Core
